/*
 * Drives the developer menu's cheats in a running game and checks what they do to the battle. A
 * scenario starts the game, opens a menu page, presses its buttons or switches, and lets frames
 * pass, because many cheats only leave a request component in the world for a system to handle
 * later. The outcome is read from the battle world, from Data and from the labels on screen.
 * Expected amounts often come from the game's own services and configurations, so that balance
 * changes do not break the checks.
 */
#include "DeveloperMenuTest.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/devtools/overlay/DebugUi.h"
#include "game/devtools/overlay/IncomeDebugPanel.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

class Cheats : public DeveloperMenuTest {
protected:
    // Looks the building up anew on each call, since frames run between the checks. The cell must
    // hold a building.
    static BuildingComponent& Building(Vector2Int cell) {
        return BattleWorld().Get<BuildingComponent>(On<BuildingComponent>(cell));
    }
    static Entity Gates() { return Service::GatesService().GetCurrentGateEntity(); }
    static RewardData Chest(std::string_view id) { return Service::ChestService().CreateFixedChestReward(id); }
    // Adds up the copies of all configured buildings, so 0 means that no building card was granted
    // at all.
    static int Copies() {
        int copies = 0;
        for (const std::string& id : Data::Configs().BuildingConfig->AllBuildings())
            copies += Data::Meta().Cards.GetCardsCount(id);
        return copies;
    }
};

TEST_F(Cheats, CompleteStageClearsItAndLeavesTheGatesToBeClaimed) {
    StartAttached();
    World& world = BattleWorld();
    Open("Cheats");
    // A second request next to the one from the button. Both must be used up while a single stage
    // is cleared, which the surviving far enemy shows.
    world.Create(UnlockNextStageCheatComponent{});
    Click("Complete stage");
    Game().Frames(3);

    EXPECT_FALSE(world.Any<UnlockNextStageCheatComponent>());
    EXPECT_FALSE(On<EnemyComponent>(NearEnemy));
    EXPECT_TRUE(On<EnemyComponent>(FarEnemy));
    EXPECT_TRUE(Building(House).Owned);
    EXPECT_GT(Data::Meta().Cards.GetCardsCount("house"), 0);
    // Rewards lying on the field are collected, but the one on the gates is left for the player to
    // claim.
    EXPECT_FALSE(world.Any<FieldRewardComponent>(Without<GatesComponent>));
    EXPECT_EQ(world.Count<DefeatedComponent>(), 1);
    EXPECT_EQ(world.Get<GatesComponent>(Gates()).UnlockStage, GatesUnlockStage::RewardGiven);
}

TEST_F(Cheats, CompleteLevelGoesThroughEveryStageUpToTheLastGates) {
    StartAttached();
    World& world = BattleWorld();
    Open("Cheats");
    Click("Complete level");
    // The request stays in the world while the cheat works through the stages over several frames,
    // so its disappearance marks the end.
    Await([&] { return !world.Any<UnlockNextLevelCheatComponent>(); });
    Game().Frames(2);

    EXPECT_FALSE(world.Any<EnemyComponent>());
    // Two sets of gates are passed, taking the number from 1 to 3. The last set remains, with its
    // reward given but not claimed.
    EXPECT_EQ(Data::Meta().GateNumber.Value(), 3);
    EXPECT_EQ(Data::Battle().Empty.ChestCount, 2);
    ASSERT_EQ(world.Count<GatesComponent>(), 1);
    EXPECT_EQ(world.Get<GatesComponent>(Gates()).UnlockStage, GatesUnlockStage::RewardGiven);
}

TEST_F(Cheats, RequestsWithoutGatesAreDropped) {
    StartAttached();
    World& world = BattleWorld();
    world.DestroyAll<GatesComponent>();
    world.Create(UnlockNextStageCheatComponent{});
    world.Create(UnlockNextLevelCheatComponent{});
    Game().Frames(2);

    EXPECT_FALSE(world.Any<UnlockNextStageCheatComponent>() || world.Any<UnlockNextLevelCheatComponent>());
    // Both enemies are still there, so a dropped request has no partial effect.
    EXPECT_EQ(world.Count<EnemyComponent>(), 2);
}

TEST_F(Cheats, GetActualProgressGrantsTheChestsOfEarlierLevels) {
    StartAttached();
    Open("Cheats");
    Click("Get Actual Progress");
    EXPECT_EQ(Copies(), 0);

    // On level 1 there is nothing earlier to make up for. On level 2 the one earlier level is
    // worth a house chest and two chests of the first gates.
    Data::Meta().CurrentLevel.Set(2);
    const int objects = Scene::Current().Root().ChildCount();
    Click("Get Actual Progress");
    EXPECT_TRUE(Data::Meta().Cards.IsCardUnlocked("house"));
    EXPECT_EQ(Data::Meta().Cards.GetCardsCount("house"),
              Chest("house_chest").Cards.GetOr("house", 0) + 2 * Chest("gates_first").Cards.GetOr("house", 0));
    EXPECT_EQ(Hammers(), (Chest("house_chest").Hammer + Chest("gates_first").Hammer * 2).Value());
    // The chests are granted straight to the data and leave no objects behind in the scene.
    EXPECT_EQ(Scene::Current().Root().ChildCount(), objects);
}

TEST_F(Cheats, TakesAndLevelsTheBuildings) {
    StartAttached();
    Open("Cheats");
    Click("Get all buildings on stage");
    EXPECT_TRUE(Building(House).Owned);
    Submit("Increase building local level:", "5000");
    // A request beyond the highest level is cut to 1000, and a negative one gives no level below
    // 1.
    EXPECT_EQ(Building(House).LocalLevel.Value(), 1000);
    Submit("Increase building local level:", "-1");
    EXPECT_EQ(Building(Tent).LocalLevel.Value(), 1);
}

TEST_F(Cheats, AutoCollectUpgradesWhileGoldIsLeftOverAndTakesTheIncome) {
    StartAttached();
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    Observable<LargeNumber>& gold = Data::Battle().Empty.MoneyCount;
    gold.Set(0);
    Open("Cheats");
    Flip("Auto collect");

    // Exactly the price of levels 2 and 3. After level 2 the rest would be used up by level 3, and
    // auto collect wants some gold left over, so it stops at 2.
    gold.Set(config.GetBuildingLocalUpgradeCost("tent", 2) + config.GetBuildingLocalUpgradeCost("tent", 3));
    Game().Frames(1);
    EXPECT_EQ(Building(Tent).LocalLevel.Value(), 2);
    EXPECT_EQ(Hammers(), 0);

    gold.Set(1e30);
    Game().Frames(1);
    // Even with plenty of gold, upgrading halts at the next level that brings a final multiplier,
    // and that level's hammers are collected.
    EXPECT_EQ(Building(Tent).LocalLevel.Value(), config.GetNextFinalMultiplierLevel("tent", 2));
    EXPECT_EQ(Hammers(), Service::BuildingIncomeService().GetHammerAmount(On<BuildingComponent>(Tent)));
    EXPECT_EQ(Building(House).LocalLevel.Value(), 1);

    gold.Set(0);
    Await([] { return Gold() > 0; });
    HealthOn(NearEnemy) = 0;
    Await([] { return !On<EnemyComponent>(NearEnemy); });
    Game().Frames(2);
    EXPECT_FALSE(On<FieldRewardComponent>(NearEnemy));
}

TEST_F(Cheats, KillImmediatelyCoversLaterWarriorsUntilItIsSwitchedOff) {
    StartAttached();
    Open("Cheats");
    Flip("Kill immediately");
    // Far too much health for ordinary damage, so the enemy's death proves the cheat. The warrior
    // is placed after the switch was flipped, which shows that later ones are covered too.
    HealthOn(NearEnemy) = 1e100;
    Place(1, {4, 4});
    Await([] { return !On<EnemyComponent>(NearEnemy); });
    Flip("Kill immediately");
    EXPECT_FALSE(BattleWorld().Any<KillImmediatelyComponent>());
}

TEST_F(Cheats, SpawnsUnitsAndReshapesThePrincess) {
    StartAttached();
    World& world = BattleWorld();
    Open("Spawn");
    for (const std::string_view level : {"0", "2147483647", "1000"})
        Submit("Spawn shapeshifter of lvl:", level);
    // The pattern must match the whole text, so it also shows that levels 0 and 2147483647 put no
    // warrior on the field.
    EXPECT_THAT(Warriors(), testing::MatchesRegex("1000@.,."));
    Click("Spawn dynamite of lvl: ");
    Submit("Spawn bomb of lvl: ", "1000");
    // Dynamite and bomb share one component, hence two.
    EXPECT_EQ(world.Count<BombComponent>(), 2);
    Click("Spawn baffer");

    Back();
    Click("> Baffer");
    Click("Set Square Preset");
    // The square covers the eight cells around the unit, the cross the four beside it.
    EXPECT_EQ(world.GetFirst<BafferComponent>().BaffMask.size(), 8);
    Click("Set Cross Preset");
    EXPECT_EQ(world.GetFirst<BafferComponent>().BaffMask.size(), 4);
}

TEST_F(Cheats, TheOverlayIsHiddenUntilAskedForAndEndsWithTheHealth) {
    StartAttached();
    World& world = BattleWorld();
    const Entity house = On<BuildingComponent>(House);
    // Taken while the overlay exists. The handle turns false once its object is destroyed, which
    // is checked at the end.
    const Handle<DebugUi> panel = world.Get<DebugUiComponent>(house).Ui;
    for (auto [entity, overlay] : world.Filter<DebugUiComponent>())
        EXPECT_FALSE(overlay.Ui->Root().IsActiveSelf());

    Open("Cheats");
    HealthOn(House) = 1234;
    Flip("Enable Debug Damage Ui:");
    const Label& number = *panel->Root().GetComponentInChildren<Label>();
    EXPECT_TRUE(number.IsVisible());
    EXPECT_EQ(number.Text(), "1.23K");

    // The overlay goes away together with the health, and its component is removed from the entity
    // too.
    HealthOn(House) = 0;
    Game().Frames(1);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(world.Has<DebugUiComponent>(house));
}

TEST_F(Cheats, ShowsTheIncomeEvenWhileTimeStandsStillAndHidesTheInterface) {
    StartAttached();
    BattleWorld().Add<AutomatedProduceComponent>(On<BuildingComponent>(Tent));
    const Label& income = Scene::Current().Find<IncomeDebugPanel>()->Object().RequireComponent<Label>();
    Game().Wait(1.1);
    EXPECT_FALSE(income.IsVisible());

    // Game time stops here, yet the label must still appear and be filled in, so its refresh
    // cannot depend on scaled time.
    Time::SetScale(0);
    Open("Cheats");
    Flip("Passive Income UI");
    Game().Wait(1.1);
    EXPECT_TRUE(income.IsVisible());
    EXPECT_EQ(income.Text(), Service::BuildingIncomeService().GetBuildingsIncome(1).ToString(3));
    // Switches the whole interface off, which hides the income label although its own switch is
    // still on.
    Flip("Enable Ui:");
    EXPECT_FALSE(income.IsVisible());
}

} // namespace
} // namespace Quillmere
