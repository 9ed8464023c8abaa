/*
 * Builds the battle's balance configs from small JSON texts and compares their answers with
 * numbers that can be worked out by hand. Some lookups also depend on shared state, such as the
 * warrior config, the player's cards, the perks and the current battle, so those tests set that
 * state before they ask. The tables are often listed out of order or cut short on purpose, which
 * pins down sorting, the fallback past the last entry and the result for missing data. The last
 * test collects the fallbacks that also log an error.
 */
#include "game/config/BombsConfig.h"
#include "game/config/BuildingConfig.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ConfigTest.h"
#include "game/config/EnemyConfig.h"
#include "game/config/GatesConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/WarriorConfig.h"
#include "game/config/WarriorShopConfig.h"

namespace Quillmere {
namespace {

using namespace testing;
using BattleBalance = Testing::ConfigTest;

// The expected result where a product outgrows a double: the value stays at the greatest finite
// number and does not become infinity.
constexpr double Largest = std::numeric_limits<double>::max();
// Stands for "there is no further band", so a caller that compares levels finds it above any real
// one.
constexpr int NoLevel = std::numeric_limits<int>::max();

TEST_F(BattleBalance, WarriorsGrowByAFactorAndBombsAreMeasuredInTheirHits) {
    const WarriorConfig& warriors = Data::Configs().WarriorConfig.Set(WarriorConfig(
        Parse(R"({"config": [{"Id": "warrior", "BaseDamage": 5, "DamageTime": 2, "DamageLevelMultiplier": 3}]})")));
    // The factor applies from the second level on: level 3 gives 5 * 3 * 3 = 45, while levels 0
    // and 1 both give the base of 5. Level 5000 would overflow and is held at Largest.
    for (const auto& [level, damage] : {std::pair{0, 5.0}, {1, 5.0}, {3, 45.0}, {5000, Largest}})
        EXPECT_EQ(warriors.GetWarriorDamage("warrior", level).Value(), damage) << level;

    const BombsConfig bombs(Parse(R"({"config": [{"Id": "bomb", "DamageTimer": 10, "BombLevelMultipliersData": [
        {"Level": 1, "DynamiteLvlMultiplier": 1}, {"Level": 2, "DynamiteLvlMultiplier": 4}]}]})"));
    // The bomb's timer of 10 over the warrior's DamageTime of 2 makes 5 hits of 7, hence 35. This
    // is why the warrior config has to be set first. Level 9 is not listed and takes the last
    // factor, 4, which gives 140.
    EXPECT_EQ(bombs.GetBombDamage("bomb", 1, 7).Value(), 35);
    EXPECT_EQ(bombs.GetBombDamage("bomb", 9, 7).Value(), 140);
}

TEST_F(BattleBalance, TheShopWalksItsBandsAndDividesByDiscounts) {
    const WarriorShopConfig shop(Parse(R"({"PriceFirst": 12, "NextPriceMultiplier": 2, "Levels": [
        {"Level": 2, "BuyCountToNextLevel": 3}, {"Level": 1, "BuyCountToNextLevel": 5}]})"));
    EmptyBattle& battle = Data::Battle().Empty;
    struct Case {
        int Bought;
        double LastCost;
        int Level;
        bool AtLimit;
    };
    // Level 1 covers the first 5 purchases and level 2 the next 3, although the JSON lists them in
    // reverse. The limit is reached at 5 + 3 = 8. In the last case the cost equals PriceFirst, and
    // the shop answers level 1 without a limit in spite of the 8 purchases.
    for (const Case& at :
         {Case{4, 99, 1, false}, {5, 99, 2, false}, {7, 99, 2, false}, {8, 99, 2, true}, {8, 12, 1, false}}) {
        battle.WarriorsBought.Set(at.Bought);
        battle.WarriorCost = at.LastCost;
        EXPECT_EQ(shop.CurrentWarriorLevel(), at.Level) << at.Bought;
        EXPECT_EQ(shop.ReachMaxLimit(), at.AtLimit) << at.Bought;
    }

    battle.WarriorsBought.Set(3);
    // Three purchases double the first price three times: 12 * 8 = 96. The card's 3 and the perk's
    // 2 then both divide it, 96 / 6 = 16, and with a card of 1000 the price stops at 1 instead of
    // falling below it.
    EXPECT_EQ(shop.CurrentWarriorCost().Value(), 96);
    GiveCard(PerkCards::CardWarriorPriceReduceGlobal, 3);
    Data::Configs().PerksConfig.Set(PerksConfig(Parse(R"([{"Id": "half", "Type": 1, "Value": 2}])")));
    Data::Battle().PerkContainer.AddPerk("half");
    EXPECT_EQ(shop.CurrentWarriorCost().Value(), 16);
    GiveCard(PerkCards::CardWarriorPriceReduceGlobal, 1000);
    EXPECT_EQ(shop.CurrentWarriorCost().Value(), 1);
}

TEST_F(BattleBalance, AnUnlistedEnemyLevelTakesTheLastHealthButNoGoldFactor) {
    const EnemyConfig enemies(Parse(R"({"config": [{"Id": "e", "BaseHealth": 10, "PassiveIncomeTime": 4, "Levels": [
        {"Level": 1, "HealthMultiplier": 1, "RewardMultiplier": 2}, {"Level": 2, "HealthMultiplier": 3}]}]})"));
    const auto income = [](float seconds) { return LargeNumber(seconds * 100); };
    EXPECT_EQ(enemies.GetEnemyHealth("e", 1).Value(), 10);
    EXPECT_EQ(enemies.GetEnemyHealth("e", 7).Value(), 30);
    // The income over PassiveIncomeTime, 4 seconds at 100, is 400, and level 1 doubles it. Level 7
    // is not listed: its health uses the last factor, 3, but its reward stays at the plain 400.
    EXPECT_EQ(enemies.GetMoneyReward("e", 1, income).Value(), 800);
    EXPECT_EQ(enemies.GetMoneyReward("e", 7, income).Value(), 400);
}

TEST_F(BattleBalance, OneDrawPicksTheDropFromItsRange) {
    using enum EnemyConfig::EnemyRewardType;
    const EnemyConfig enemies(Parse(R"({"config": [{"Id": "e", "HammerDropChance": 0.125, "DynamiteDropChance": 0.25,
        "CrystalsDropChance": 0.125, "ChestDropChance": 0.25, "CrystalsMinValue": 2, "CrystalsMaxValue": 4,
        "ChestTypeProbabilities": [{"ChestType": "a", "Chance": 0.25}, {"ChestType": "b", "Chance": 0.5}]}]})"));
    // The chances are laid end to end in the order hammer, dynamite, crystals, chest, and soft
    // money fills what is left. They are whole eighths, which binary fractions hold exactly, so no
    // draw is misjudged at a border through rounding.
    constexpr EnemyConfig::EnemyRewardType DropByEighth[] = {Hummer, Dynamite, Dynamite, Crystals,
                                                             Chest,  Chest,    Soft,     Soft};
    constexpr std::string_view ChestByQuarter[] = {"a", "b", "b", ""};
    // Draws from a copy of the shared generator, which shows the coming value without using it up.
    // It has to be called right before the lookup under test, as any draw in between would make
    // the two differ.
    const auto nextDraw = [] { return RandomGenerator(Random::Shared()).Value(); };
    std::set<int> crystals;
    for (int i = 0; i < 200; ++i) {
        const auto drop = DropByEighth[FloorToInt(nextDraw() * 8)];
        EXPECT_EQ(enemies.GetEnemyRewardType("e"), drop);
        const std::string_view chest = ChestByQuarter[FloorToInt(nextDraw() * 4)];
        EXPECT_EQ(enemies.GetDroppedChestType("e"), chest);
        crystals.insert(enemies.GetCrystalsReward("e"));
    }
    // CrystalsMaxValue is exclusive: a range from 2 to 4 yields 2 and 3. With 200 rounds, missing
    // one of them by chance is practically ruled out.
    EXPECT_THAT(crystals, ElementsAre(2, 3));
}

TEST_F(BattleBalance, HammerDropsAreWholeBeforeTheCardAndPass32Bits) {
    const EnemyConfig enemies(Parse(R"({"config": [{"Id": "none"}, {"Id": "few", "EnemyHammerMultiplier": 1.9},
                                                   {"Id": "many", "EnemyHammerMultiplier": 1e10}]})"));
    EXPECT_EQ(enemies.GetHammerReward("none", 1).Value(), 1);
    EXPECT_EQ(enemies.GetHammerReward("few", 1).Value(), 1);
    // The multiplier is scaled by the square root of the level and then cut to a whole number: 1.9
    // * 3 = 5.7 becomes 5. The card's 50 percent comes after the cut, so the later result is 7.5
    // and not 8.55.
    EXPECT_EQ(enemies.GetHammerReward("few", 9).Value(), 5);
    EXPECT_EQ(enemies.GetHammerReward("many", 4).Value(), 2e10);
    GiveCard(PerkCards::CardIncreaseHammerDrop, 50);
    EXPECT_EQ(enemies.GetHammerReward("few", 9).Value(), 7.5);
}

TEST_F(BattleBalance, GatesHealthIsSinglePrecisionUntilThatOverflows) {
    const GatesConfig gates(Parse(R"({"BaseHealth": 3000, "Levels": [{"Level": 1, "HealthMultiplier": 1.1},
        {"Level": 2, "HealthMultiplier": 1e37}, {"Level": 3, "HealthMultiplier": 1e60},
        {"Level": 4, "HealthMultiplier": 1e308}]})"));
    // The product is formed in float and then widened; the same product in double would differ in
    // its last digits. Level 2 gives 3e40, beyond the float range, and level 3 has a factor that
    // no float can hold, so both need double. Level 9 takes the last factor and overflows even
    // that.
    EXPECT_EQ(gates.GetGatesHealth(1).Value(), static_cast<double>(1.1f * 3000));
    EXPECT_DOUBLE_EQ(gates.GetGatesHealth(2).Value(), 3e40);
    EXPECT_DOUBLE_EQ(gates.GetGatesHealth(3).Value(), 3e63);
    EXPECT_EQ(gates.GetGatesHealth(9).Value(), Largest);
}

TEST_F(BattleBalance, BuildingBandsMultiplyPerLevelAndAtTheirEnds) {
    const BuildingConfig buildings(Parse(R"({"config": [{"Id": "b", "Income": {
        "BaseLocalLevelUpgradeCost": 10, "LocalLevelUpgradeCostMultiplier": 2, "Upgrades": [
          {"Level": 2, "MinUpgradeLevel": 3, "MaxUpgradeLevel": 5, "LocalLevelUpgradeIncomeMultiplier": 3,
           "LocalLevelUpgradeIncomeMultiplierFinal": 7},
          {"Level": 1, "MinUpgradeLevel": 1, "MaxUpgradeLevel": 3, "LocalLevelUpgradeIncomeMultiplier": 2,
           "LocalLevelUpgradeIncomeMultiplierFinal": 10}]}}]})"));
    struct Case {
        int Local, Completed;
        double Income, Final;
        int Previous, Next;
        double Cost;
    };
    // A finished band contributes its factor once per level and then its final factor: at 3 this
    // is 2 * 2 * 2 * 10 = 80. The next band also counts its own first level, but only once that
    // level is passed, so 4 gives 80 * 3 * 3 = 720 and 5 gives 80 * 27 * 7 = 15120. The cost
    // doubles from 20 at level 2, while level 1 costs 0.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 3, 10},
        {1, 0, 2, 1, 0, 3, 0},
        {2, 0, 4, 1, 0, 3, 20},
        {3, 1, 80, 10, 3, 5, 40},
        {4, 1, 720, 1, 2, 5, 80},
        {5, 2, 15120, 7, 5, NoLevel, 160},
        {6, 2, 15120, 1, 0, NoLevel, 320},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.Local);
        EXPECT_EQ(buildings.GetBuildingLevel("b", at.Local), at.Completed);
        EXPECT_EQ(buildings.GetUpgradeIncomeMultiplier("b", at.Local), at.Income);
        EXPECT_EQ(buildings.GetFinalMultiplier("b", at.Local), at.Final);
        EXPECT_EQ(buildings.IsFinalUpgradeLevel("b", at.Local), at.Final != 1);
        EXPECT_EQ(buildings.GetPrevFinalMultiplierLevel("b", at.Local), at.Previous);
        EXPECT_EQ(buildings.GetNextFinalMultiplierLevel("b", at.Local), at.Next);
        EXPECT_EQ(buildings.GetBuildingLocalUpgradeCost("b", at.Local).Value(), at.Cost);
    }
}

TEST_F(BattleBalance, AutomationNeedsOneCardLevelMoreFromEachThreshold) {
    const BuildingsAutomationConfig automation(Parse(R"({"BaseAutomationCardLevel": 2,
        "BuildingAutomationInfos": [{"BuildingId": "b", "AutomationLevelUps": [5, 10]}]})"));
    // A threshold counts as soon as it is reached: level 5 already needs card level 3, and level
    // 10 needs 4.
    for (const auto& [level, needed] : {std::pair{4, 2}, {5, 3}, {9, 3}, {10, 4}})
        EXPECT_EQ(automation.GetAutomationCardLevel("b", level), needed) << level;
    EXPECT_EQ(automation.GetAutomationCardLevel("x", 10), 2);
    EXPECT_THAT(Errors.Take(), ElementsAre("Building with id \"x\" was not found. Returning base automation level 2."));
}

TEST_F(BattleBalance, PortalGroupsApplyFromTheirStartLevel) {
    const PortalConfig portal(Parse(R"({"RewardsByLevels": [{"StartLevel": 6, "RewardsGroups": [{"GroupId": "late"}]},
                                                           {"StartLevel": 2, "RewardsGroups": [{"GroupId": "early"}]}]})"));
    EXPECT_TRUE(portal.GetPortalRewardsByLevel(1).empty());
    EXPECT_TRUE(portal.GetRewardById("early", 5));
    // The group with the highest start level reached replaces the earlier one and is not added to
    // it.
    EXPECT_FALSE(portal.GetRewardById("early", 6));
    EXPECT_TRUE(portal.GetRewardById("late", 6));
}

TEST_F(BattleBalance, APortalRewardIsReportedInItsFirstCurrency) {
    using enum Publisher::SourceType;
    const auto reported = [](const PortalRewardData& reward) {
        return std::tuple(reward.GetCurrencyName(), reward.GetPrice(), reward.GetSourceType());
    };
    // Ads come before crystals, crystals before hammers, and hammers before soft money. A reward
    // for ads has no price at all, whereas an empty reward has an empty one.
    EXPECT_THAT(reported({.IsForAds = true, .CrystalsCount = 1}), FieldsAre("ads", std::nullopt, Ads));
    EXPECT_THAT(reported({.CrystalsCount = 1, .HammersCount = 2}), FieldsAre("crystals", "1", HardCurrency));
    EXPECT_THAT(reported({.HammersCount = 2}), FieldsAre("hammers", "2", Free));
    EXPECT_THAT(reported({.SoftCount = 3}), FieldsAre("soft", "3", SoftCurrency));
    EXPECT_THAT(reported({}), FieldsAre("", "", Free));
}

TEST_F(BattleBalance, AnIndexPastTheLevelListGivesTheLastLevel) {
    // The keys are spelt in two letter cases on purpose, since this config accepts either.
    const LevelConfig levels(Parse(R"({"levellist": [{"levelprefab": "A"}, {"LevelPrefab": "B"}]})"));
    EXPECT_THAT(levels.GetLevelsList(), ElementsAre("A", "B"));
    EXPECT_EQ(levels.GetLevelData(2).LevelPrefab, "B");
}

TEST_F(BattleBalance, UnknownIdsAndEmptyTablesAreLoggedAndHarmless) {
    const Json bare = Parse(R"({"config": [{"Id": "bare"}]})");
    // Take empties the error log, so each call has to log exactly one error of its own. Healths
    // and factors fall back to 1, which leaves a product unchanged, and bomb damage falls back to
    // 0.
    const auto expectLogged = [&](double result, double expected) {
        EXPECT_EQ(result, expected);
        EXPECT_THAT(Errors.Take(), SizeIs(1));
    };
    for (const char* id : {"bare", "unknown"}) {
        SCOPED_TRACE(id);
        expectLogged(EnemyConfig(bare).GetEnemyHealth(id, 1).Value(), 1);
        expectLogged(BombsConfig(bare).GetBombDamage(id, 1, 5).Value(), 0);
        expectLogged(BuildingConfig(bare).GetBuildingHealth(id, 1).Value(), 1);
        expectLogged(BuildingConfig(bare).GetUpgradeIncomeMultiplier(id, 1), 1);
        expectLogged(BuildingConfig(bare).GetNextFinalMultiplierLevel(id, 1), NoLevel);
    }
    expectLogged(WarriorConfig(bare).GetWarriorDamageTime("unknown"), 1);
    expectLogged(GatesConfig(bare).GetGatesHealth(1).Value(), 1);
    expectLogged(LevelConfig(Parse("null")).GetLevelData(0).GlobalGateLevelModifier, 0);
    expectLogged(CardInfo().GetLevelDataForLevel(1).ParametrValue, 1);
    Data::Battle().Empty.WarriorCost = 5;
    expectLogged(WarriorShopConfig(bare).CurrentWarriorLevel(), 1);
}

} // namespace
} // namespace Quillmere
