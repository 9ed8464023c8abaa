#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Takes a warrior who is dropped on a target as the order to attack it, for this frame.
class SelectAttackTargetSystem final : public System {
public:
    void Run(World& world) override;
};

// Stops the attacks that cannot go on, and gives every idle warrior a target.
class StartAttackSystem final : public System {
public:
    void Run(World& world) override;
};

// Lets each attack hit at its warrior's rhythm, and each finished explosion hit once. Health may fall below 0.
class DamageSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
