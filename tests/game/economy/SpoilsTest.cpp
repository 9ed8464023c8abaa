/*
 * Follows rewards from a slain enemy to the player's pocket and checks the rolls that fill chests.
 * The Drops fixture rewrites the enemy's config, lets a warrior kill it and leaves the drop on one
 * known cell, where a test picks it up and compares the gain with the amount worked out
 * beforehand. Crashes and restarts are placed between those steps because a drop has to survive
 * them without being doubled. Other tests start a battle and then ask the chest service directly.
 */
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "support/CombatTest.h"

#include <gmock/gmock.h>

namespace Quillmere {
namespace {

using Spoils = Testing::CombatTest;

// Rows are listed from the top but counted from the bottom, as {row, column}: the skeleton c
// stands at {2, 3}, the gates at {4, 0} and the tent at {0, 0}.
constexpr std::string_view Ambush = R"({
    "biome": "Meadow",
    "legend": {"c": {"object": "Skeleton", "chest": "silver"}, "G": {"object": "Gates", "fixedChest": "gates_first"}},
    "map": ["G + + + +", ". . . . .", ". . . c .", "+ + . . .", "T + . . ."]})";

TEST_F(Spoils, ACarriedChestIsDroppedOnceAndPaysWhatItShowsToAUnitThatStepsOnIt) {
    StartBattle(Ambush);
    Place(5, {2, 2});
    // The first crash comes as soon as the skeleton's health is gone, the second once no enemy is
    // left on the cell, so the drop is tested at two stages of the death.
    Await([] { return !On<HealthComponent>({2, 3}); });
    Game().Crash();
    Restart();
    Await([] { return !On<EnemyComponent>({2, 3}); });
    Game().Crash();
    Restart();
    ASSERT_EQ(BattleWorld().Count<ChestRewardComponent>(), 2) << "the drop, and that of the gates";

    // Asked before the pickup and compared with the later grant, so the roll has to be repeatable
    // for this chest entity.
    const RewardData shown = Service::ChestService().CreateRewardFromChest("silver", On<ChestRewardComponent>({2, 3}));
    const double hammers = Hammers();
    DragCell({2, 2}, {2, 3});
    EXPECT_EQ(Hammers(), hammers + shown.Hammer.Value());
    EXPECT_FALSE(On<ChestRewardComponent>({2, 3}));
}

// Its enemies drop whatever has the chance given here.
class Drops : public Spoils {
protected:
    static constexpr Vector2Int Grave{2, 3};

    // The chance is pasted into the middle of the JSON and must bring its own trailing comma,
    // while the chests may be empty. Doubled braces are literal ones for fmt. The config has to be
    // set before the battle starts, and a base health of 1 lets the level 3 warrior win quickly.
    World& Slay(std::string_view chance, std::string_view chests = R"({"ChestType": "wooden", "Chance": 1})") {
        SetAsset("Configs/Balance/enemy_config.json",
                 fmt::format(R"({{"config": [{{"Id": "skeleton", "BaseHealth": 1, "PassiveIncomeTime": 30,
                     "EnemyHammerMultiplier": 4, "CrystalsMinValue": 3, "CrystalsMaxValue": 4, {}
                     "ChestTypeProbabilities": [{}],
                     "Levels": [{{"Level": 1, "HealthMultiplier": 1, "RewardMultiplier": 2}}]}}]}})",
                             chance, chests));
        StartBattle(R"({"biome": "Meadow", "map": ["G + + + +", ". . . . .", ". . . s .", "+ + . . .", "T + . . ."]})");
        Place(3, {2, 2});
        Await([] { return !On<EnemyComponent>(Grave); });
        Game().Frames(1);
        return BattleWorld();
    }
    // The drop must outlast a crash, and be gone for good once it is picked up.
    void PickUp() {
        Game().Crash();
        Restart();
        // Automatic income is switched off after the restart, in the world that is read below;
        // otherwise its gold would mix with that of the drop.
        BattleWorld().RemoveAll<AutomatedProduceComponent>();
        Before = {Gold(), Hammers(), static_cast<double>(Data::Meta().Crystals.CrystalsCount.Value())};
        TapCell(Grave);
        Gained = {Gold() - Before[0], Hammers() - Before[1], Data::Meta().Crystals.CrystalsCount.Value() - Before[2]};
        Game().Crash();
        Restart();
        EXPECT_FALSE(On<FieldRewardComponent>(Grave));
    }

    // Gold, hammers and crystals.
    std::array<double, 3> Before{};
    std::array<double, 3> Gained{};
};

TEST_F(Drops, GoldIsWorthTheEnemysSecondsOfIncomeAndStandsInForDynamiteWithoutRoom) {
    Options.Remote = Json::Parse(R"({"MaxDynamite": 0})", "remote");
    Slay(R"("DynamiteDropChance": 1,)");
    // The PassiveIncomeTime of 30 seconds, times the RewardMultiplier of 2 of the enemy's level.
    const double purse = Service::BuildingIncomeService().GetSoftPassiveIncome(30).Value() * 2;
    ASSERT_GT(purse, 0);
    PickUp();
    EXPECT_THAT(Gained, testing::ElementsAre(testing::DoubleNear(purse, 1e-6), 0, 0));
}

TEST_F(Drops, HammersReachThePocket) {
    Slay(R"("HammerDropChance": 1,)");
    PickUp();
    EXPECT_THAT(Gained, testing::ElementsAre(0, 4, 0));
}

TEST_F(Drops, CrystalsReachThePocket) {
    Slay(R"("CrystalsDropChance": 1,)");
    PickUp();
    EXPECT_THAT(Gained, testing::ElementsAre(0, 0, 3));
}

TEST_F(Drops, DynamiteIsAsStrongAsTheBestWarrior) {
    World& world = Slay(R"("DynamiteDropChance": 1,)");
    // The level 3 warrior placed by Slay is the strongest on the field.
    EXPECT_EQ(world.Get<LevelComponent>(On<BombComponent>(Grave)).Level, 3);
}

TEST_F(Drops, ARolledChestGrantsTheHammersAndCardsOfItsPreview) {
    Slay(R"("ChestDropChance": 1,)");
    const RewardData shown = Service::ChestService().CreateRewardFromChest("wooden", On<ChestRewardComponent>(Grave));
    // Without cards in the chest the loops below would check nothing.
    ASSERT_GT(CopiesIn(shown), 0);
    OrderedMap<std::string, int> expected = shown.Cards;
    // Turns the preview into final totals while the chest is still unclaimed.
    for (auto& [id, copies] : expected)
        copies += Data::Meta().Cards.GetCardsCount(id);
    const double hammers = Hammers();
    TapCell(Grave);
    Game().Crash();
    Restart();
    EXPECT_EQ(Hammers(), hammers + shown.Hammer.Value());
    for (const auto& [id, copies] : expected)
        EXPECT_EQ(Data::Meta().Cards.GetCardsCount(id), copies) << id;
    EXPECT_FALSE(On<ChestRewardComponent>(Grave));
}

TEST_F(Drops, AChestWithoutAnyChanceIsReportedAndSkipped) {
    Slay(R"("ChestDropChance": 1,)", "");
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("Enemy skeleton has no chest to drop"));
    EXPECT_FALSE(On<FieldRewardComponent>(Grave));
}

TEST_F(Drops, WhatCannotBeGrantedIsReportedOnceAndStaysUnderTheUnit) {
    World& world = Slay(R"("ChestDropChance": 1,)");
    // One reward names an unknown chest, the other carries no kind of reward at all. Both lie
    // under the same unit, and each has to be reported once and kept in the world.
    world.Get<ChestRewardComponent>(On<ChestRewardComponent>(Grave)).ChestId = "lost";
    const Entity hollow = world.Create(FieldRewardComponent{.DestroyEntityOnClaim = true}, PositionComponent{Grave});
    DragCell({2, 2}, Grave);
    EXPECT_THAT(Errors.Take(), testing::UnorderedElementsAre("No chest reward with id: lost", "Unknown reward type"));
    EXPECT_TRUE(world.Has<FieldRewardComponent>(On<ChestRewardComponent>(Grave)));
    EXPECT_TRUE(world.Has<FieldRewardComponent>(hollow));
}

TEST_F(Spoils, CardsWithoutARangeAreReportedAndTheRestOfTheChestIsRolled) {
    // CardGroupsNumberRange is absent here, so the cards cannot be shared out, while the hammers
    // still come through.
    SetAsset("Configs/Balance/chest_types_config.json", R"({"config": [{
        "ChestType": "silver", "ChestHammersCoefficient": 10, "ChestCardsCoefficient": 1,
        "ChestRewardTypes": ["hammers", "cards:all"], "CardRarities": [{"Rarity": 0, "Chance": 1}]}]})");
    StartBattle(Ambush);
    const RewardData chest = Service::ChestService().CreateGeneratedChestReward("silver", 1);
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("Chest type silver has no range for Common cards"));
    EXPECT_EQ(CopiesIn(chest), 0);
    EXPECT_GT(chest.Hammer.Value(), 0);
}

TEST_F(Spoils, ARolledChestSharesOutAllItsCardsEvenWhenItAsksForMoreKindsThanCopies) {
    // At least 3 kinds are asked for, but the chest holds as many copies as the level's number, so
    // at levels 1 and 2 there are fewer copies than kinds.
    SetAsset("Configs/Balance/chest_types_config.json", R"({"config": [{
        "ChestType": "silver", "ChestHammersCoefficient": 10, "ChestCardsCoefficient": 1,
        "ChestRewardTypes": ["hammers", "cards:all"], "CardGroupsThreshold": 3,
        "CardRarities": [{"Rarity": 0, "Chance": 1, "CardRarityImproveChance": 0, "Guaranteed": 0}],
        "CardGroupsNumberRange": [{"Rarity": 0, "Min": 3, "Max": 4}]}]})");
    StartBattle(Ambush);
    for (const int level : {1, 2, 7, 40}) {
        Data::Meta().CurrentLevel.Set(level);
        for (int seed = 0; seed < 20; ++seed) {
            const RewardData chest = Service::ChestService().CreateGeneratedChestReward("silver", seed);
            EXPECT_EQ(CopiesIn(chest), level);
            for (const auto& [id, copies] : chest.Cards)
                EXPECT_GT(copies, 0) << id;
            // Ten percent either way: level 1 gives 250 with a margin of 25, level 40 gives 2590
            // with a margin of 259.
            EXPECT_NEAR(chest.Hammer.Value(), level * 60 + 190, level * 6 + 19);
        }
    }
}

TEST_F(Spoils, OnlyTheChestOfGatesGainsPerksAndOnlyWhenItHasNone) {
    World& world = StartBattle(Ambush);
    const auto perksOf = [](std::string_view id, Entity owner) {
        return Service::ChestService().CreateRewardFromChest(id, owner).Perks;
    };
    const Entity gates = world.First<ChestRewardComponent>();
    EXPECT_THAT(perksOf("gates_first", gates), testing::ElementsAre("income1", "warrior1"));
    EXPECT_THAT(perksOf("gates_boss", gates), testing::ElementsAre("income2", "warrior2"));
    // The same chest id, but owned by an enemy: the owner decides.
    EXPECT_THAT(perksOf("gates_first", world.First<EnemyComponent>()), testing::IsEmpty());
}

TEST_F(Spoils, ABankThatIsOverfullMakesNoMoreChests) {
    StartBattle(Ambush);
    Meta& meta = Data::Meta();
    meta.CurrentLevel.Set(9);
    meta.ReadyChestInBank.Set(5);
    meta.BankTimer.ResetTimer();
    Game().Away(9 * 3600);
    Game().Frames(5);
    EXPECT_EQ(meta.ReadyChestInBank.Value(), 5);
    // The timer has to stay empty too, or the nine hours could turn into chests once the bank has
    // room.
    EXPECT_EQ(meta.BankTimer.CurrentBankTime.Value(), 0);
}

} // namespace
} // namespace Quillmere
