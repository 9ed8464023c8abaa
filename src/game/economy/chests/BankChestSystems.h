#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Puts the time away on the bank's timer. Only whole hours make chests, and what is left over then is dropped.
class OfflineBankChestProduceSystem final : public OfflineSystem {
    void CatchUp(World& world, Absence absence) override;
};

// Fills the bank with a free chest every few hours.
class BankChestProduceSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
