#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

// What units and enemies show while the battle runs. Animators are addressed by the names of their parameters.
namespace Quillmere {

// Turns a warrior towards his target, and towards the viewer when he has none.
class WarriorOrientationSystem final : public System {
public:
    void Run(World& world) override;
};

// Plays the straight moves that ProcedureAnimationService has started.
class ProceduralAnimationsSystem final : public System {
public:
    void Run(World& world) override;
};

// Makes attackers swing, targets flinch and the defeated die. An enemy or a cage is destroyed when its death has
// played; one that a save brings back defeated goes at once.
class AttackAnimationSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;
    void Destroy(World& world) override;
};

// Now and then a few enemies look around.
class IdleAnimationsSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    float _lookAroundTimer = 0;
};

// The enemies of a fresh level appear one by one; those of a loaded one are simply there.
class InitialAnimationsSystem final : public System {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
