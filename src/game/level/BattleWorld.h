#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// The world of the running battle, for services and panels; a system is handed it. Throws when no battle is running.
World& BattleWorld();

} // namespace Quillmere
