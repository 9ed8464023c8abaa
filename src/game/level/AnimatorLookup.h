#pragma once

#include "engine/ecs/World.h"
#include "game/components/SceneHandles.h"

// Two ways to give an entity the first animator on its object or below it.
namespace Quillmere {

// Without an animator the component is there all the same, with an empty handle.
void AddAnimator(World& world, Entity entity, const GameObject& object);
// Without an animator there is a warning, and no component.
void AddExpectedAnimator(World& world, Entity entity, const GameObject& object);

} // namespace Quillmere
