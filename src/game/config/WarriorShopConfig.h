#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct WarriorShopLevelConfig {
    int Level = 0;
    int BuyCountToNextLevel = 0;
    RECORD_FIELDS(Level, BuyCountToNextLevel)
};

struct WarriorShopConfigData {
    double PriceFirst = 0;
    double NextPriceMultiplier = 0;
    std::vector<WarriorShopLevelConfig> Levels;
    RECORD_FIELDS(PriceFirst, NextPriceMultiplier, Levels)
};

// What the next warrior costs and which level he has. Both rise with the warriors bought in the running battle.
class WarriorShopConfig {
public:
    explicit WarriorShopConfig(const Json& document);

    // After the discounts of cards and perks, and never below 1.
    LargeNumber CurrentWarriorCost() const;
    int CurrentWarriorLevel() const;
    // Whether the purchases have used up the last band.
    bool ReachMaxLimit() const;

    // The band at that position, counted from 1.
    const WarriorShopLevelConfig& GetWarriorShopLevelData(int level) const;
    int MaxWarriorShopLevel() const { return static_cast<int>(ConfigData.Levels.size()); }

    WarriorShopConfigData ConfigData;

private:
    const WarriorShopLevelConfig* CurrentBand() const;
    bool HasPriceRisen() const;
};

} // namespace Quillmere
