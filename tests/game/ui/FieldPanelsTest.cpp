/*
 * Plays fights on a level with two gates and works the panels that appear over the field: badges,
 * health bars, building and gate rewards, upgrades and chests. Tests call Start, then use Defeat
 * and the helpers built on it to bring the house, the cage and the gates to the state they need.
 * The order matters, as the first gates can be claimed only once the house is activated and the
 * princess is freed. Expected amounts are worked out with the game's own services before a claim
 * and compared with the player's hammers or gold afterwards.
 */
#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/UiPrefabs.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/field/units/UnitService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/BuildingUI.h"
#include "game/ui/hud/gates/GatesRewardPopups.h"
#include "game/ui/hud/world/DestroyableObjectUI.h"
#include "game/ui/meta/chests/RewardChestScreen.h"
#include "support/CombatTest.h"

#include <gmock/gmock.h>

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GatesUnlockStage;

// Cells are given as row and column, with rows counted from the bottom of the map and both from 0.
// The house is thus {4, 0}, the cage {4, 4}, the mage {6, 5}, the guard {6, 6}, and the gates {7,
// 2} and {11, 2}. Adding or removing a row shifts the cells used in the tests.
constexpr std::string_view TwoStages = R"({
    "biome": "Meadow",
    "legend": {"H": {"object": "House", "fixedChest": "house_chest"},
               "m": {"object": "Mage", "level": 2, "shields": [[0, 1]]},
               "k": {"object": "SkeletonGuard", "level": 7}},
    "map": ["+ + G + + + +",
            ". . . . . . .",
            ". . . . . . .",
            ". . . . . . .",
            "+ + G + + + +",
            ". . . . . m k",
            "+ + . . . . .",
            "H + . . C . .",
            ". . . . . . .",
            ". . . . . . .",
            "+ + . . . + +",
            "T + . . . P +"]})";

constexpr char ClaimBuilding[] = "ClaimBuildingRewardUi_Claim";
constexpr char ClaimGates[] = "ClaimGatesRewardSubpanel_Claim";
constexpr char Upgrade[] = "ProduceBuildingUi_Upgrade";

// Holds the lookups and the sequences of steps that the tests share. The lookups search the
// current world at each call, so they can be used again after a Restart.
class FieldPanels : public Testing::CombatTest {
protected:
    // The same map is also stored as Level_2, so that winning the first level has a level to lead
    // to.
    World& Start() {
        SetLevel(TwoStages, "Level_2");
        return StartBattle(TwoStages);
    }

    static Entity House() { return On<BuildingComponent>({4, 0}); }
    static Entity Tent() { return BattleWorld().First<TentComponent>(); }
    static Entity Gates() { return Service::GatesService().GetCurrentGateEntity(); }
    static GatesUnlockStage StageOf(Entity gates) { return BattleWorld().Get<GatesComponent>(gates).UnlockStage; }
    static int LevelOf(Entity building) { return BattleWorld().Get<BuildingComponent>(building).LocalLevel.Value(); }
    static std::string TopScreen() { return Drive::ShownScreens().back(); }

    // Works out what a chest holds without paying it. The tests depend on getting the same
    // contents here as the player gets later from the same owner.
    static RewardData ChestOf(Entity owner) {
        return Service::ChestService().CreateRewardFromChest(BattleWorld().Get<ChestComponent>(owner).Chest(), owner);
    }

    // A strong warrior on that cell does away with whatever is on the other, and leaves.
    void Defeat(Vector2Int target, Vector2Int from) {
        // A warrior of level 12 is placed within reach of the target. The target counts as beaten
        // once its HealthComponent is gone; then the warrior is removed, so that it neither fights
        // on nor adds a badge.
        const Entity warrior = Place(12, from);
        Await([&] { return !On<HealthComponent>(target); });
        BattleWorld().Add<DestroyedComponent>(warrior);
        Settle();
    }
    // Skipping the opening makes the close button available sooner, but each button has to be
    // waited for before it is pressed.
    void CloseChestScreen() {
        Await([] { return CanPress("RewardChest_SkipButton"); });
        Drive::Press(Game(), "RewardChest_SkipButton");
        Await([] { return CanPress("RewardChest_Close"); });
        Press("RewardChest_Close");
    }
    // Runs the whole way of a building: beat it, open its popup, claim there and close the chest.
    // It must be called while the house still stands.
    void ActivateHouse() {
        Defeat({4, 0}, {4, 2});
        Press(ClaimBuilding);
        Press("ActivateBuildingPopup_Claim");
        CloseChestScreen();
    }
    // The cage uses the same claim button as a building but needs no popup. The double press
    // checks on the way that one cage is claimed once.
    void FreePrincess() {
        Defeat({4, 4}, {3, 4});
        PressTwice(ClaimBuilding);
    }
};

// A missing element or text is a logged error.
TEST_F(FieldPanels, EveryPanelFindsItsElementsAndTexts) {
    Start();
    UiManager& ui = Service::UiManager();
    for (const auto& [id, link] : Data::Configs().Ui->PanelPrefabLinks) {
        EXPECT_TRUE(ui.Show(id)) << id;
        ui.Hide(id);
        // Taking the errors empties the list, so each one is reported with the panel that caused
        // it.
        EXPECT_THAT(Errors.Take(), IsEmpty()) << id;
    }
}

TEST_F(FieldPanels, BadgesAndHealthBarsFollowTheFight) {
    World& world = Start();
    const Entity guard = On<EnemyComponent>({6, 6});
    // A handle and not a plain reference, because the bar is destroyed together with the guard and
    // the handle then tests as false.
    const Handle<DestroyableObjectUI> bar = world.Get<DestroyableUiComponent>(guard).Ui;
    // The mage's shield has the offset [0, 1], which leads from {6, 5} to the guard's cell {6, 6}.
    EXPECT_FALSE(bar->Object().IsActiveSelf()) << "under the mage's shield";
    Defeat({6, 5}, {5, 5});
    Await([&] { return bar->Object().IsActiveSelf(); });

    // A weak warrior beside the guard gets the fight going, and its level 1 is the badge looked
    // for below.
    Place(1, {5, 6});
    auto& health = world.Get<HealthComponent>(guard);
    // The fight goes on while the panel settles, so the bar is compared with some tolerance.
    health.CurrentHealth = health.MaxHealth * 0.5;
    Settle();
    EXPECT_NEAR(bar->HealthProgress(), 0.5, 0.05);
    EXPECT_THAT(Texts(Panels::DestroyableObjectsUI, "TimeLeftText"), Contains(testing::Not(IsEmpty())));
    EXPECT_THAT(Texts(Panels::WarriorUI, "LevelText"), Contains("<color=white>1"));

    // Leaves the last bit to the warrior, so that the guard dies in the fight and its bar is
    // removed in the usual way.
    health.CurrentHealth = 0.001;
    Await([&] { return !world.Has<HealthComponent>(guard); });
    EXPECT_FALSE(bar);
}

TEST_F(FieldPanels, ACageFreesOnePrincessWhoTurnsBadgesGreen) {
    Start();
    FreePrincess();
    // One, although FreePrincess presses the claim button twice.
    EXPECT_EQ(Service::UnitService().GetBafferCount(), 1);
    EXPECT_FALSE(On<CageComponent>({4, 4}));
    Place(1, {3, 4});
    Settle();
    // The warrior was placed at level 1; the princess adds one, and green marks the raised value.
    EXPECT_THAT(Texts(Panels::WarriorUI, "LevelText"), ElementsAre("<color=green>2"));
}

TEST_F(FieldPanels, ABuildingsChestIsPreviewedAndThenPaidOnce) {
    Start();
    // Noted before anything happens, so that both the preview and the later payment are held
    // against the same contents.
    const RewardData chest = ChestOf(House());
    Press("LockedBuilding_CardButton");
    EXPECT_THAT(Texts(Panels::ActivateBuildingPopup, "HammersText"), ElementsAre(chest.Hammer.ToString()));
    // While the house is unbeaten, its popup only shows the chest and can't be claimed.
    EXPECT_FALSE(CanPress("ActivateBuildingPopup_Claim"));
    Press("BasePopup_CloseButton");

    Defeat({4, 0}, {4, 2});
    Press(ClaimBuilding);
    // Hiding the popup is no claim: the button on the field must still be there to open it again.
    Service::UiManager().Hide(Panels::ActivateBuildingPopup);
    Settle();
    Press(ClaimBuilding);
    const double hammers = Hammers();
    PressTwice("ActivateBuildingPopup_Claim");
    CloseChestScreen();
    EXPECT_EQ(Hammers(), hammers + chest.Hammer.Value());
    EXPECT_EQ(TopScreen(), Panels::MainScreen);
    EXPECT_FALSE(CanPress(ClaimBuilding));
}

TEST_F(FieldPanels, ABuildingPaysOnceOnATapAndOffersItsCard) {
    World& world = Start();
    ActivateHouse();
    // Stops the tent, so that the house is the only source of gold.
    world.Remove<CanProduceComponent>(Tent());
    Await([] { return CanPress("ProduceBuildingUi_Income"); });
    // The expected total is fixed before the tap and holds one payment, so a second one from the
    // double press would show.
    const double gold = Gold() + Service::BuildingIncomeService().GetBuildingIncome(House()).Value();
    PressTwice("ProduceBuildingUi_Income");
    EXPECT_DOUBLE_EQ(Gold(), gold);
    Press("ProduceBuildingUi_Automate");
    EXPECT_EQ(TopScreen(), Panels::BuildingInfoPopup);
}

TEST_F(FieldPanels, UpgradesNeedMoreThanTheirPriceAndStopAtTheNextMultiplier) {
    Start().Remove<CanProduceComponent>(Tent());
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    const auto cost = [&](int level) { return config.GetBuildingLocalUpgradeCost("tent", level); };
    // Sets the gold to an exact amount; the tent was stopped above, so no income adds to it.
    const auto give = [&](LargeNumber gold) {
        Data::Battle().Empty.MoneyCount.Set(gold);
        Settle();
    };

    // The price itself isn't enough, as the gold has to exceed it.
    give(cost(2));
    EXPECT_FALSE(CanPress(Upgrade));
    // One press buys as many levels as the gold allows: from level 1 it pays for 2 and 3. What
    // remains equals the price of level 4, which by the same rule is not enough.
    give(cost(2) + cost(3) + cost(4));
    Press(Upgrade);
    EXPECT_EQ(LevelOf(Tent()), 3);
    EXPECT_NEAR(Gold(), cost(4).Value(), 1e-6);

    const int multiplierLevel = config.GetNextFinalMultiplierLevel("tent", 3);
    const double hammers = Hammers();
    // Gold for far more levels, so only the next multiplier level can end the purchase. Reaching
    // it also pays hammers.
    give(1e30);
    Press(Upgrade);
    EXPECT_EQ(LevelOf(Tent()), multiplierLevel);
    EXPECT_EQ(Hammers(), hammers + Service::BuildingIncomeService().GetHammerAmount(Tent()));

    // The level is read right after the press and must survive a crash that follows at once.
    Drive::Press(Game(), Upgrade);
    const int level = LevelOf(Tent());
    Game().Crash();
    Restart();
    EXPECT_EQ(LevelOf(Tent()), level);
}

TEST_F(FieldPanels, GatesStayShutUntilAllBeforeThemIsDoneAndPayOnce) {
    Start();
    TapCell({7, 3});
    Settle();
    EXPECT_EQ(TopScreen(), Panels::FrontierPopup);
    Press("BasePopup_CloseButton");

    const Entity gates = Gates();
    // The gates are broken now, but the house and the cage behind them are still untouched.
    Defeat({7, 2}, {6, 3});
    Press(ClaimGates);
    // One red line names what is missing, and the claim stays blocked.
    EXPECT_EQ(Texts(Panels::FrontierPopup, "TextRed").size(), 1u);
    EXPECT_FALSE(CanPress("FrontierGatesRewardPopup_Claim"));
    Press("BasePopup_CloseButton");
    ActivateHouse();
    FreePrincess();

    PressTwice(ClaimGates);
    Await([] { return TopScreen() == Panels::FrontierPopup; });
    // Takes the popup away without a claim. The stage must not move on, and the popup has to come
    // back by itself, as its texts are read next.
    Service::UiManager().Hide(Panels::FrontierPopup);
    Settle();
    ASSERT_EQ(StageOf(gates), RewardPopup) << "a popup that merely goes away is no claim";
    EXPECT_THAT(Texts(Panels::FrontierPopup, "PerkValueText"), ElementsAre("x1.5", "x1.25"));

    const double hammers = Hammers() + ChestOf(gates).Hammer.Value();
    // The crash follows the claim directly, before the chest can be looked at. The hammers and the
    // step to the next gates must be saved already, and no chest screen may be left over after the
    // start.
    Drive::Press(Game(), "FrontierGatesRewardPopup_Claim");
    Game().Crash();
    Restart();
    Settle();
    EXPECT_EQ(Service::GatesService().GetCurrentGateNumber(), 2);
    EXPECT_EQ(TopScreen(), Panels::MainScreen);
    EXPECT_EQ(Hammers(), hammers);
}

TEST_F(FieldPanels, AFrontierChestWithoutPerksKeepsTheTitleAndShowsNoPerk) {
    // An entity with nothing but a chest stands in for the gates, so the popup finds no perks to
    // list.
    const Entity chest = Start().Create(ChestRewardComponent{"silver"});
    Service::UiManager().Show<FrontierGatesRewardPopup>(Panels::FrontierPopup)->SetupWithData(chest, false);
    Settle();
    EXPECT_THAT(Texts(Panels::FrontierPopup, "PerksTitle"), ElementsAre("Reinforcements"));
    EXPECT_THAT(Texts(Panels::FrontierPopup, "PerkValueText"), IsEmpty());
}

// Loaded past their popup, gates have their chest back, but they are claimed in the first frame and offer it to nobody.
TEST_F(FieldPanels, GatesLoadedPastTheirPopupAreClaimedAtOnceAndPayNoChestAgain) {
    Start();
    // The first round handles the first gates and the second round the last ones, so the two
    // stages are also tried with and without the end of the level.
    for (const GatesUnlockStage stage : {RewardClaimed, RewardWillBeClaimed}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // Fetched in each round, because the round before ended with a restart.
        World& world = BattleWorld();
        const Entity gates = Gates();
        world.Add<DefeatedComponent>(gates);
        // Together with the stage set next, this puts the gates into the state of a save made
        // after their popup.
        world.Remove<HealthComponent, FieldRewardComponent>(gates);
        world.Get<GatesComponent>(gates).UnlockStage = stage;
        // Has to be noted before the restart, as the claimed gates are no longer counted
        // afterwards.
        const bool isLast = world.Count<GatesComponent>() == 1;
        const double hammers = Hammers();
        const int number = Data::Meta().GateNumber.Value();

        Restart();
        if (isLast)
            Await([] { return Data::Battle().LoadedLevelName == "Level_2"; });
        Settle();
        EXPECT_EQ(Data::Meta().GateNumber.Value(), number + 1);
        // Only the last gates move the player to level 2; after the first the level stays 1.
        EXPECT_EQ(Data::Meta().CurrentLevel.Value(), isLast ? 2 : 1);
        EXPECT_EQ(Hammers(), hammers);
        EXPECT_EQ(TopScreen(), Panels::MainScreen);
    }
}

TEST_F(FieldPanels, AClaimLeavesOtherBrokenGatesTheirChestAndTheLastWinsTheLevel) {
    World& world = Start();
    ActivateHouse();
    FreePrincess();
    // Looked up while the first gates are still the current ones, and broken by hand below, so
    // that two broken gates stand on the field at once.
    const Entity last = On<GatesComponent>({11, 2});
    Defeat({7, 2}, {6, 3});
    world.Add<DefeatedComponent>(last);
    world.Remove<HealthComponent>(last);
    // Both gates may show a button with this id, so a press by id wouldn't be clear. Comparing by
    // whether the id matches makes max return the first button that does.
    Game().Tap(
        std::ranges::max(Drive::ShownButtons(), {}, [](const auto& it) { return it.Id == ClaimGates; }).Position);
    Await([] { return CanPress("FrontierGatesRewardPopup_Claim"); });
    Settle();
    PressTwice("FrontierGatesRewardPopup_Claim");
    CloseChestScreen();
    // Claiming the first gates makes the last ones current, but must leave their chest unclaimed.
    ASSERT_EQ(Gates(), last);
    ASSERT_EQ(StageOf(last), RewardGiven);

    Await([] { return CanPress(ClaimGates); });
    Game().Wait(2);
    Press(ClaimGates);
    Await([] { return TopScreen() == Panels::FinalGatesPopup; });
    Settle();
    EXPECT_THAT(Texts(Panels::FinalGatesPopup, "CompletedLevel"), ElementsAre("The way to level 2"));
    // Worked out before the claim, while the gates and their chest still exist.
    const double hammers = Hammers() + ChestOf(last).Hammer.Value();
    PressTwice("FinalGatesRewardPopup_Claim");
    // The level moves on only when the chest screen is closed; otherwise the new level would load
    // underneath it.
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1) << "not before the chest has been seen";
    CloseChestScreen();
    Await([] { return Data::Battle().LoadedLevelName == "Level_2"; });
    EXPECT_EQ(Hammers(), hammers);
}

TEST_F(FieldPanels, AChestFromTheFieldShowsWhatItPaid) {
    Start().Create(FieldRewardComponent{.Claimed = true, .DestroyEntityOnClaim = true}, ChestRewardComponent{"silver"});
    // Read before any frame has run, since the chest pays while the test waits on the next line.
    const double before = Hammers();
    Await([] { return CanPress("RewardChest_Close"); });
    EXPECT_THAT(Texts(Panels::RewardScreen, "TextDescription"),
                Contains("x" + LargeNumber(Hammers() - before).ToString()));
}

TEST_F(FieldPanels, ChestsOpenOneAfterAnotherAndShowWhatFits) {
    Start();
    // A reward with very much gold, a card that no config knows and two of each known card, to
    // test what the screen leaves out.
    RewardData rich{.Soft = 999.99e15, .Hammer = 40};
    rich.Cards["no_such_card"] = 3;
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        rich.Cards[card.Id] = 2;
    // Both are shown in a row without closing the first; the second has to wait its turn and not
    // replace it.
    for (const RewardData& reward : {rich, RewardData{.Hammer = 7}})
        Service::UiManager().Show<RewardChestScreen>(Panels::RewardScreen)->Setup(reward, false, "", false);

    Await([] { return CanPress("RewardChest_Close"); });
    Game().Wait(1);
    Settle();
    EXPECT_THAT(Texts(Panels::RewardScreen, "Header"), ElementsAre("Gold", "Hammers"));
    // Ten cards are shown, each with "x2"; the unknown card would have brought an "x3".
    EXPECT_THAT(Texts(Panels::RewardScreen, "CountText"), testing::AllOf(testing::SizeIs(10), testing::Each("x2")));

    // The second press must not close the next chest unseen, so the "x7" still has to appear.
    PressTwice("RewardChest_Close");
    Await([] { return CanPress("RewardChest_Close"); });
    EXPECT_THAT(Texts(Panels::RewardScreen, "TextDescription"), ElementsAre("x7"));
    Press("RewardChest_Close");
    EXPECT_EQ(TopScreen(), Panels::MainScreen);
}

} // namespace
} // namespace Quillmere
