#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

#include <functional>

namespace Quillmere {

struct EnemyLevelConfig {
    int Level = 0;
    double HealthMultiplier = 0;
    double RewardMultiplier = 0;
    RECORD_FIELDS(Level, HealthMultiplier, RewardMultiplier)
};

struct EnemyChestDropChance {
    std::string ChestType;
    float Chance = 0;
    RECORD_FIELDS(ChestType, Chance)
};

struct EnemyConfigData {
    std::string Id;
    int BaseHealth = 0;
    float PassiveIncomeTime = 0; // A gold drop is worth this many seconds of passive income.
    double EnemyHammerMultiplier = 0;
    float HammersPerEnemyPercent = 0; // The spread of a hammer drop, as a fraction.
    float HammerDropChance = 0;
    float CrystalsDropChance = 0;
    int CrystalsMinValue = 0;
    int CrystalsMaxValue = 0; // Not included.
    float DynamiteDropChance = 0;
    std::vector<EnemyLevelConfig> Levels;
    float ChestDropChance = 0;
    std::vector<EnemyChestDropChance> ChestTypeProbabilities;
    RECORD_FIELDS(Id, BaseHealth, PassiveIncomeTime, EnemyHammerMultiplier, HammersPerEnemyPercent, HammerDropChance,
                  CrystalsDropChance, CrystalsMinValue, CrystalsMaxValue, DynamiteDropChance, Levels, ChestDropChance,
                  ChestTypeProbabilities)
};

// How much enemies and cages can take, and what enemies drop. Drops draw from the shared random generator. An unknown
// id is logged; such an enemy falls to one hit and drops no more than an empty purse.
class EnemyConfig {
public:
    enum class EnemyRewardType { Soft, Hummer, Dynamite, Chest, Crystals };
    // Gives the gold that the automated buildings earn in that many seconds.
    using PassiveIncome = std::function<LargeNumber(float seconds)>;

    explicit EnemyConfig(const Json& document);

    LargeNumber GetEnemyHealth(std::string_view id, int level) const;
    EnemyRewardType GetEnemyRewardType(std::string_view id) const;
    LargeNumber GetHammerReward(std::string_view id, int level) const;
    int GetCrystalsReward(std::string_view id) const;
    // A level that the table lacks gets the plain passive income.
    LargeNumber GetMoneyReward(std::string_view id, int level, const PassiveIncome& passiveIncome) const;
    // Empty when the draw falls outside all chances.
    std::string GetDroppedChestType(std::string_view id) const;

    OrderedMap<std::string, EnemyConfigData> Enemies;

private:
    const EnemyConfigData* Find(std::string_view id) const;
};

} // namespace Quillmere
