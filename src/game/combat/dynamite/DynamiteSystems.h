#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Makes the bombs that fallen enemies leave behind, and those that are asked for.
class CreateDynamiteSystem final : public System {
public:
    void Run(World& world) override;
};

// Turns a bomb that is dropped on a target into an explosion, which lists everything within its mask.
class ExplodeDynamiteSystem final : public System {
public:
    void Run(World& world) override;
};

// Chooses where an explosion is shown, and so finishes it; its damage follows in the next frame.
class DynamiteAnimationSystem final : public System {
public:
    void Run(World& world) override;
};

// The target that takes the blast in full, or else the first.
Entity MainTargetOf(const DynamiteExplosionComponent& explosion);

} // namespace Quillmere
