#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

// The cheats that gather what a player would have to tap for.
namespace Quillmere {

// Claims a reward that waits on the field; a chest is granted without its screen.
void ClaimQuietly(World& world, Entity reward);

// Takes the buildings' gold and the pickups, opens the boxes, and spends the gold on the buildings' upgrades.
void AutoCollect(World& world);

// Grants the hammers and cards that a player would have found in the levels before the current one.
void CollectEarlierLevels();

} // namespace Quillmere
