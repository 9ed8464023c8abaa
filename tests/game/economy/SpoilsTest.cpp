#include "game/components/RewardComponents.h"
#include "game/economy/chests/ChestService.h"
#include "support/CombatTest.h"

#include <gmock/gmock.h>

namespace Quillmere {
namespace {

using Spoils = Testing::CombatTest;

constexpr std::string_view Ambush = R"({
    "biome": "Meadow",
    "legend": {"c": {"object": "Skeleton", "chest": "silver"}, "G": {"object": "Gates", "fixedChest": "gates_first"}},
    "map": ["G + + + +", ". . . . .", ". . . c .", "+ + . . .", "T + . . ."]})";

TEST_F(Spoils, ACarriedChestIsDroppedOnceAndPaysWhatItShowsToAUnitThatStepsOnIt) {
    StartBattle(Ambush);
    Place(5, {2, 2});
    Await([] { return !On<HealthComponent>({2, 3}); });
    Game().Crash();
    Restart();
    Await([] { return !On<EnemyComponent>({2, 3}); });
    Game().Crash();
    Restart();
    ASSERT_EQ(BattleWorld().Count<ChestRewardComponent>(), 2) << "the drop, and that of the gates";

    const RewardData shown = Service::ChestService().CreateRewardFromChest("silver", On<ChestRewardComponent>({2, 3}));
    const double hammers = Hammers();
    DragCell({2, 2}, {2, 3});
    EXPECT_EQ(Hammers(), hammers + shown.Hammer.Value());
    EXPECT_FALSE(On<ChestRewardComponent>({2, 3}));
}

TEST_F(Spoils, ARolledChestSharesOutAllItsCardsEvenWhenItAsksForMoreKindsThanCopies) {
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
    EXPECT_EQ(meta.BankTimer.CurrentBankTime.Value(), 0);
}

} // namespace
} // namespace Quillmere
