#pragma once

#include "engine/animation/Animator.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Lets a level's catapult throw the dynamite: it charges and aims while a bomb is dragged, fires at the drop, and the
// explosion finishes when its bullet lands. A pipeline may have it in place of DynamiteAnimationSystem; the game's own
// does not. Without a catapult it does nothing.
class CatapultAnimationSystem final : public System {
public:
    void Run(World& world) override;

private:
    void Charge(World& world, Entity catapult, Entity bomb);
    void Release(World& world, Entity catapult);
    void Launch(World& world);

    Handle<GameObject> _bullet;
    bool _charged = false;
};

// On the catapult's animated part: tells the battle when the arm lets go.
class CatapultAnimationListener final : public Component, public ClipListener {
public:
    void OnClipEvent(const ClipEvent& event) override;
};

} // namespace Quillmere
