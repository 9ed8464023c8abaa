/*
 * Derives the next warrior's price and level from the purchases of the running battle, which are
 * looked up anew at each call. The level bands are sorted once, at construction, and CurrentBand
 * then uses them up in that order. When no band is left, the cost stored in the battle decides
 * between the last level and level 1.
 */
#include "game/config/WarriorShopConfig.h"

#include "game/config/CardsConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"
#include "game/data/Data.h"

namespace Quillmere {

WarriorShopConfig::WarriorShopConfig(const Json& document)
    : ConfigData(ReadDocument<WarriorShopConfigData>(document, ReadMode::Strict)) {
    // Both the walk in CurrentBand and the lookup by position rely on this order.
    Tables::SortBy(ConfigData.Levels, &WarriorShopLevelConfig::Level);
}

LargeNumber WarriorShopConfig::CurrentWarriorCost() const {
    const Battle& battle = Data::Battle();
    const double rise = Tables::Power(ConfigData.NextPriceMultiplier, battle.Empty.WarriorsBought.Value());
    // With a first price of 100 and a multiplier of 1.5, two purchases give 100 * 1.5^2 = 225.
    double price = Tables::Capped(ConfigData.PriceFirst * rise);
    // Discounts are divisors: a card value of 2 halves the price, and a card that gives no value
    // leaves it alone.
    price /= Data::Configs().CardsConfig->GetUnlockedValue(PerkCards::CardWarriorPriceReduceGlobal).value_or(1);
    price /= battle.PerkContainer.GetValue(PerkType::WarriorDiscount);
    // A NaN fails this comparison too, and so costs 1.
    return price >= 1 ? Tables::Capped(price) : 1;
}

int WarriorShopConfig::CurrentWarriorLevel() const {
    if (const WarriorShopLevelConfig* band = CurrentBand())
        return band->Level;
    return HasPriceRisen() ? std::max(GetWarriorShopLevelData(MaxWarriorShopLevel()).Level, 1) : 1;
}

bool WarriorShopConfig::ReachMaxLimit() const {
    return !CurrentBand() && HasPriceRisen();
}

const WarriorShopLevelConfig& WarriorShopConfig::GetWarriorShopLevelData(int level) const {
    if (level >= 1 && level <= MaxWarriorShopLevel())
        return ConfigData.Levels[level - 1];
    Log::Error("The warrior shop has no level {}", level);
    return Tables::Blank<WarriorShopLevelConfig>();
}

const WarriorShopLevelConfig* WarriorShopConfig::CurrentBand() const {
    std::int64_t bought = Data::Battle().Empty.WarriorsBought.Value();
    for (const WarriorShopLevelConfig& band : ConfigData.Levels) {
        // With bands of 3 and 5, the fourth purchase leaves 4 - 3 = 1, which is below 5 and picks
        // the second band. At 8 purchases both are used up.
        if (bought < band.BuyCountToNextLevel)
            return &band;
        bought -= band.BuyCountToNextLevel;
    }
    return nullptr;
}

bool WarriorShopConfig::HasPriceRisen() const {
    return Data::Battle().Empty.WarriorCost.Value() > ConfigData.PriceFirst;
}

} // namespace Quillmere
