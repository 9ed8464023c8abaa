#pragma once

#include "engine/ecs/World.h"
#include "game/services/LargeNumber.h"
#include "game/services/Service.h"

#include <cstdint>

namespace Quillmere {

// The formulas of the gold that buildings earn. Only a cycle's payment is ever doubled.
class BuildingIncomeService final : public IService {
public:
    LargeNumber GetBaseBuildingIncome(Entity building, double secondsPassed) const;
    // The gold of one cycle that ends at this UTC second, or now.
    LargeNumber GetBuildingIncome(Entity building, int timestampSeconds) const;
    LargeNumber GetBuildingIncome(Entity building) const;
    // In seconds. It grows with the building's distance from the tent.
    double GetBuildingIncomePeriod(const World& world, Entity building) const;

    int GetDoubleIncomeMultiplier(int timestampSeconds) const;
    // What the building's own card adds at that level.
    double GetBuildingGlobalIncomeMultiplier(std::string_view id, int globalLevel) const;
    double GetPerkCardMultiplier() const;
    // The bonus of the last band of upgrades that the building has completed.
    double GetLastRoundMultiplier(Entity building) const;
    // The hammers for completing a band.
    int GetHammerAmount(Entity building) const;

    // What the automated buildings earn in that time: those that have begun to produce, or all of them.
    LargeNumber GetBuildingsIncome(std::int64_t secondsPassed) const;
    LargeNumber GetSoftPassiveIncome(float time) const;
};

} // namespace Quillmere
