#pragma once

#include "engine/ecs/World.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Pays the cycles that the automated buildings completed during an absence.
class OfflineIncomeSystem final : public OfflineSystem {
public:
    void Init(World& world) override;

private:
    void CatchUp(World& world, Absence absence) override;
};

// Deals the damage of an absence. What is left without health falls in the next frame.
class OfflineAttackSystem final : public OfflineSystem {
    void CatchUp(World& world, Absence absence) override;
};

} // namespace Quillmere
