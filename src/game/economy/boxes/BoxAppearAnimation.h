#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Flies a new box from the tent or the portal to its cell; it swells on the way and lands at its own size.
void StartBoxAppearAnimation(World& world, Entity building, Entity box);

} // namespace Quillmere
