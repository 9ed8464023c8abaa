#pragma once

#include "engine/animation/Tween.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

struct FlightArc {
    float Seconds = 1;
    float Height = 1;
};

// Throws the "Content" of something new in an arc from a building's start point to where it stands. Its cell is
// blocked until it lands, and then it gets an AnimationFinishedComponent. The flight ends with its scene object.
Tween StartAppearFlight(World& world, Entity building, Entity flyer, FlightArc arc);

} // namespace Quillmere
