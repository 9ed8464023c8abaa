#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Opens the field behind claimed gates up to the next ones: their cells and their decor go, the camp moves up to their
// row, and the new ground gets its places.
void UnlockNextStage(World& world, Entity claimedGates);

// Brings the boxes that are still unopened to the front of the tent, as far as there is room.
void MovePortalBoxes(World& world);

} // namespace Quillmere
