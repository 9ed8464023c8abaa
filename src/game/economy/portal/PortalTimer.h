#pragma once

#include "engine/ecs/World.h"
#include "game/components/RewardComponents.h"

// When the portal's next boxes are due.
namespace Quillmere::PortalTimer {

// Starts a period of a newly drawn length.
void Restart(PortalComponent& portal);

// Adds the frame's time and any pause that has just ended, and says how many boxes each portal owes.
void Update(World& world);

// Whether the portal rests until the box on the field has been opened.
bool WaitsForCollection(World& world);

} // namespace Quillmere::PortalTimer
