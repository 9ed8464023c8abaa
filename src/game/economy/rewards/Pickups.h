#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/FieldReward.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Puts a pickup of this template and script on a cell.
template <class Pickup, class Contents>
Entity DropPickup(World& world, std::string_view prefab, Vector2Int cell, const Contents& contents) {
    GameObject& object = Template::Require(prefab).Instantiate(FieldCells::CornerOf(cell), NoRotation);
    return object.RequireComponent<Pickup>().SetupEntity(world, cell, contents);
}

} // namespace Quillmere
