/*
 * Answers what an enemy can take and what it drops, from records indexed by id when the document
 * is read. Every query goes through Find and has its own fallback for an id without a record. The
 * kind of drop, its amount and the chest type are separate queries with separate draws, so the
 * caller asks for the kind first and then for the matching amount.
 */
#include "game/config/EnemyConfig.h"

#include "game/config/CardsConfig.h"
#include "game/config/reading/JsonHelper.h"
#include "game/config/reading/Tables.h"
#include "game/data/Data.h"

namespace Quillmere {

EnemyConfig::EnemyConfig(const Json& document) : Enemies(JsonHelper::FromJsonById<EnemyConfigData>(document)) {}

LargeNumber EnemyConfig::GetEnemyHealth(std::string_view id, int level) const {
    const EnemyConfigData* enemy = Find(id);
    const EnemyLevelConfig* factors = enemy ? Tables::ForLevel(enemy->Levels, level, id) : nullptr;
    // Without a record or a row for the level the health is 1, not 0.
    return factors ? enemy->BaseHealth * factors->HealthMultiplier : 1;
}

EnemyConfig::EnemyRewardType EnemyConfig::GetEnemyRewardType(std::string_view id) const {
    // An unknown id works on a blank record, whose zero chances leave only Soft.
    const EnemyConfigData& enemy = Tables::OrBlank(Find(id));
    const float hammers = enemy.HammerDropChance;
    const float dynamite = enemy.DynamiteDropChance;
    const float crystals = enemy.CrystalsDropChance;
    const float draw = Random::Value();
    // Must come first: a draw of exactly 0 would otherwise pass the next test even when the hammer
    // chance is 0.
    if (draw <= 0)
        return EnemyRewardType::Soft;
    if (draw <= hammers)
        return EnemyRewardType::Hummer;
    // The chances are stacked on one draw. With hammers 0.2 and dynamite 0.1, a draw of 0.25 fails
    // the first test and gives Dynamite; a draw above the sum of all four chances ends as Soft.
    if (draw <= hammers + dynamite)
        return EnemyRewardType::Dynamite;
    if (draw <= hammers + dynamite + crystals)
        return EnemyRewardType::Crystals;
    if (draw <= dynamite + (hammers + crystals) + enemy.ChestDropChance)
        return EnemyRewardType::Chest;
    return EnemyRewardType::Soft;
}

LargeNumber EnemyConfig::GetHammerReward(std::string_view id, int level) const {
    const EnemyConfigData* enemy = Find(id);
    if (!enemy)
        return 0;
    const float spread = Random::Range(1 - enemy->HammersPerEnemyPercent, 1 + enemy->HammersPerEnemyPercent);
    // Grows with the square root of the level: multiplier 10, level 4 and a spread of 1.25 give
    // 25.
    const double rolled = std::trunc(enemy->EnemyHammerMultiplier * std::sqrt(static_cast<float>(level)) * spread);
    // A roll below 1, or one that is not a number, still pays one hammer.
    double reward = rolled > 1 ? Tables::Capped(rolled) : 1;
    // Needs the cards record to be loaded, since its slot throws otherwise. A value of 20 turns 25
    // hammers into 30.
    if (const auto percent = Data::Configs().CardsConfig->GetUnlockedValue(PerkCards::CardIncreaseHammerDrop))
        reward += reward * *percent / 100;
    return Tables::Capped(reward);
}

int EnemyConfig::GetCrystalsReward(std::string_view id) const {
    const EnemyConfigData* enemy = Find(id);
    return enemy ? Random::Range(enemy->CrystalsMinValue, enemy->CrystalsMaxValue) : 0;
}

LargeNumber EnemyConfig::GetMoneyReward(std::string_view id, int level, const PassiveIncome& passiveIncome) const {
    const EnemyConfigData* enemy = Find(id);
    if (!enemy)
        return 0;
    const EnemyLevelConfig* factors = Tables::FindBy(enemy->Levels, &EnemyLevelConfig::Level, level);
    return passiveIncome(enemy->PassiveIncomeTime) * (factors ? factors->RewardMultiplier : 1);
}

std::string EnemyConfig::GetDroppedChestType(std::string_view id) const {
    const float draw = Random::Value();
    float from = 0;
    for (const EnemyChestDropChance& drop : Tables::OrBlank(Find(id)).ChestTypeProbabilities) {
        // Both ends count, so a draw on a boundary goes to the earlier entry. With chances 0.5 and
        // 0.3, a draw of 0.6 gives the second chest and 0.9 gives none.
        if (draw >= from && draw <= from + drop.Chance)
            return drop.ChestType;
        from += drop.Chance;
    }
    return {};
}

const EnemyConfigData* EnemyConfig::Find(std::string_view id) const {
    return Tables::Lookup(Enemies, id, "enemy");
}

} // namespace Quillmere
