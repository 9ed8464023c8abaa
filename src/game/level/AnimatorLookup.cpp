/*
 * Both functions search with GetComponentInChildren and keep the pointer in an AnimatorComponent;
 * they part only when the search finds nothing.
 */
#include "game/level/AnimatorLookup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/components/IdentityComponents.h"

namespace Quillmere {

void AddAnimator(World& world, Entity entity, const GameObject& object) {
    // The result goes in unchecked, so readers of the component must test the handle first.
    world.Add(entity, AnimatorComponent{object.GetComponentInChildren<Animator>()});
}

void AddExpectedAnimator(World& world, Entity entity, const GameObject& object) {
    if (Animator* animator = object.GetComponentInChildren<Animator>())
        world.Add(entity, AnimatorComponent{animator});
    else
        Log::Warning("{} expecting animator, but animator not found", object.Name());
}

} // namespace Quillmere
