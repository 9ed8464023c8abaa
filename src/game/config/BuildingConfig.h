#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct BuildingIncomeLevelData {
    int Level = 0;
    float IncomeMultiplier = 0;
    int CostCards = 0;
    int CostBottles = 0;
    RECORD_FIELDS(Level, IncomeMultiplier, CostCards, CostBottles)
};

// A band of local levels. Each level in it multiplies the income, and reaching its last one multiplies it once more.
struct BuildingUpgradeData {
    int Level = 0;
    int MinUpgradeLevel = 0;
    int MaxUpgradeLevel = 0;
    int LocalUpgradesLevelsRequired = 0;
    double LocalLevelUpgradeIncomeMultiplier = 0;
    double LocalLevelUpgradeIncomeMultiplierFinal = 0;
    RECORD_FIELDS(Level, MinUpgradeLevel, MaxUpgradeLevel, LocalUpgradesLevelsRequired,
                  LocalLevelUpgradeIncomeMultiplier, LocalLevelUpgradeIncomeMultiplierFinal)
};

struct BuildingIncomeData {
    double HammersPerUpgradeMultiplier = 0;
    float BaseIncomeTimer = 0;                    // Seconds.
    double BaseIncomeTimerBuildingMultiplier = 0; // Lengthens the period for each place in the building order.
    // Gold per second is A times the local level, plus B.
    double BaseIncomeCoefficientA = 0;
    double BaseIncomeCoefficientB = 0;
    float BaseLocalLevelUpgradeCost = 0;
    double LocalLevelUpgradeCostMultiplier = 0;
    std::vector<BuildingIncomeLevelData> CardLevels;
    std::vector<BuildingUpgradeData> Upgrades;
    RECORD_FIELDS(HammersPerUpgradeMultiplier, BaseIncomeTimer, BaseIncomeTimerBuildingMultiplier,
                  BaseIncomeCoefficientA, BaseIncomeCoefficientB, BaseLocalLevelUpgradeCost,
                  LocalLevelUpgradeCostMultiplier, CardLevels, Upgrades)

    // Null for a level that is not listed.
    const BuildingIncomeLevelData* GetLevelDataForLevel(int level) const;
    const BuildingUpgradeData* GetUpgradeDataForLevel(int level) const;
};

struct BuildingHealthLevelData {
    int Level = 0;
    double HealthMultiplier = 0;
    RECORD_FIELDS(Level, HealthMultiplier)
};

struct BuildingHealthData {
    int BaseHealth = 0;
    std::vector<BuildingHealthLevelData> Levels;
    RECORD_FIELDS(BaseHealth, Levels)
};

struct BuildingConfigData {
    std::string Id; // Also the id of the building's card.
    std::string VisualId;
    BuildingIncomeData Income;
    BuildingHealthData Health;
    RECORD_FIELDS(Id, VisualId, Income, Health)
};

// What each kind of building earns, costs and can take. Its local level is the one that gold raises during a battle.
// An unknown id is logged; such a building falls to one hit, and cannot be upgraded.
class BuildingConfig {
public:
    explicit BuildingConfig(const Json& document);

    std::vector<std::string> AllBuildings() const;
    bool IsBuilding(std::string_view id) const { return Buildings.Contains(id); }
    const BuildingConfigData* GetBuildingData(std::string_view id) const;
    LargeNumber GetBuildingHealth(std::string_view id, int level) const;
    LargeNumber GetBuildingLocalUpgradeCost(std::string_view id, int nextLocalLevel) const;

    // The number of bands completed; 1 below the first band.
    int GetBuildingLevel(std::string_view id, int localLevel) const;
    double GetUpgradeIncomeMultiplier(std::string_view id, int localLevel) const;
    // The extra factor of the band that ends on this level, or 1.
    double GetFinalMultiplier(std::string_view id, int localLevel) const;
    bool IsFinalUpgradeLevel(std::string_view id, int localLevel) const;
    // The next level that ends a band; the largest int when none is left.
    int GetNextFinalMultiplierLevel(std::string_view id, int localLevel) const;
    // The level from which the way to that one is counted.
    int GetPrevFinalMultiplierLevel(std::string_view id, int localLevel) const;

    OrderedMap<std::string, BuildingConfigData> Buildings;

private:
    std::span<const BuildingUpgradeData> Bands(std::string_view id) const;
};

} // namespace Quillmere
