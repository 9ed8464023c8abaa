/*
 * Tests the reward boxes that the tent and the portal deliver and the princess box that stands on
 * the map: when they arrive, what a tap gets out of them and what survives a crash. Start writes
 * the balance configs, the remote config and a map before it starts the battle, so PortalSeconds
 * has to be set before the call. Tests then wait for a box on a known cell, tap it and look at the
 * world. After a restart they ask for the battle world again, as the earlier reference belongs to
 * the old scene.
 */
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/CardsConfig.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/portal/PortalRewardSelector.h"
#include "game/field/FieldService.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using Cell = Vector2Int;

// Where the first box of the tent or the portal lands.
constexpr Cell Doorstep{2, 0};
// Where the level's princess box stands.
constexpr Cell PrincessBox{4, 6};

// The reward is a fragment of JSON fields placed inside the group's single reward. With a limit of
// 0 the group can be dealt again and again; a positive limit is the number of times it can be
// dealt before its pool is restored.
std::string Group(std::string_view id, std::string_view reward, int limit = 0) {
    return fmt::format(R"({{"GroupId": "{}", "PoolLimit": {}, "Rewards": [{{"Id": "r", {}}}]}})", id, limit, reward);
}

// Level 3, with a tent that delivers every minute and a portal that delivers every `PortalSeconds`.
class Boxes : public Testing::CombatTest {
protected:
    World& Start(const std::vector<std::string>& groups = {}) {
        SetPreferences(R"({"Meta.CurrentLevel": 3, "Meta.CurrentLevelIndx": 2})");
        // The index of level 3 is 2, counted from zero, so the list needs three entries even
        // though they name the same prefab.
        SetAsset(
            "Configs/Balance/levels_config.json",
            R"({"LevelList": [{"LevelPrefab": "Level_1"}, {"LevelPrefab": "Level_1"}, {"LevelPrefab": "Level_1"}]})");
        // Equal bounds take the chance out of the delivery period. Without groups the portal still
        // delivers boxes, but has nothing to put in them.
        SetAsset("Configs/Balance/portal_config.json",
                 fmt::format(R"({{"BoxCreatePeriodMin": {0}, "BoxCreatePeriodMax": {0}, "PoolRestorePeriod": 900,
                     "PassiveIncomeTimeBox": 10, "RewardsByLevels": [{{"StartLevel": 1, "RewardsGroups": [{1}]}}]}})",
                             PortalSeconds, Join(groups, ",")));
        Options.Remote = Json::Parse(R"({"MaxActivatedOffersCount": 0, "WarriorDeliveryGenerationTime": 1,
            "WarriorDeliveryLevel": 1, "MaxUnits": 3, "PortalLevelStartFreeBoxCount": 2})",
                                     "remote");
        // Row 0 is the last line, with the tent and the portal. The gates stand on rows 6 and 11,
        // and the princess box on row 4, column 6.
        return StartBattle(R"({"biome": "Meadow", "map": [
            "G + + + + + +", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
            "G + + + + + +", ". . . . . . .", ". . . . . . B", ". . . . . . .", ". . . . . . .",
            "+ + . . . + +", "T + . . . P +"]})");
    }

    template <class Box>
    void AwaitLanding() {
        // The cell is blocked while a box is still falling, so a box that merely exists there has
        // not landed yet.
        Await([] { return On<Box>(Doorstep) && !Service::FieldService().IsBlocked(Doorstep); });
    }
    void OpenPortalBox() {
        AwaitLanding<PortalRewardBoxComponent>();
        TapCell(Doorstep);
    }
    void CrashAndRestart() {
        Game().Crash();
        Restart();
    }

    int PortalSeconds = 3;
};

TEST_F(Boxes, APortalBoxCannotBeOpenedInTheAirAndGivesItsWarriorOnceAcrossCrashes) {
    Start({Group("g", R"("Type": "Warrior", "MinValue": 2, "MaxValue": 2)")});
    // Waits for the box to exist but not to land, so the tap meets it in the air.
    Await([] { return bool(On<PortalRewardBoxComponent>(Doorstep)); });
    TapCell(Doorstep);
    CrashAndRestart();
    EXPECT_EQ(Warriors(), "");

    OpenPortalBox();
    CrashAndRestart();
    // A value of 2 comes out as a warrior of level 3; a reward without a value gives level 1.
    EXPECT_EQ(Warriors(), "3@2,0");
    EXPECT_FALSE(On<PortalRewardBoxComponent>(Doorstep));
    EXPECT_EQ(Data::Battle().Empty.BoxCount, 1);
}

TEST_F(Boxes, PortalGoldWaitsOnTheBoxsCellForATap) {
    World& world = Start({Group("g", R"("Type": "Soft", "MinValue": 3, "MaxValue": 3)")});
    // The 10 matches PassiveIncomeTimeBox in the config, and the 3 is the reward's value.
    const double purse = Service::BuildingIncomeService().GetSoftPassiveIncome(10).Value() * 3;
    ASSERT_GT(purse, 1);
    OpenPortalBox();
    // The buildings stop earning before the gold is read, or their income would mix with the
    // purse. The first tap has opened the box and the second collects what lay in it.
    world.RemoveAll<AutomatedProduceComponent>();
    const double gold = Gold();
    TapCell(Doorstep);
    EXPECT_NEAR(Gold() - gold, purse, 1e-6);
}

TEST_F(Boxes, PortalHammersAreAtLeastOneAndNeedNoTapWhenAnAdHasPaidForThem) {
    Options.Ads = Drive::AdMode::On;
    Start({Group("g", R"("Type": "Hammer", "IsForAds": true)")});
    // With no free boxes left, the next one is for an ad, which is the one kind this group offers.
    Data::Meta().PortalLevelStartFreeBoxCountLeft.Set(0);
    const double hammers = Hammers();
    OpenPortalBox();
    Settle();
    Press("AdsButton");
    Await([&] { return Hammers() != hammers; });
    // The reward names no value, so the single hammer is the lower bound at work.
    EXPECT_EQ(Hammers(), hammers + 1);
}

TEST_F(Boxes, ThePortalGivesAPrincessAndDynamiteOnlyWhileThereIsRoomForThem) {
    PortalSeconds = 1;
    World& world = Start({Group("p", R"("Type": "Baffer")"), Group("d", R"("Type": "Dynamite")")});
    Place(4, {4, 0});
    // What comes out of a box stays on its cell, so the next box lands one column further on. The
    // second of waiting lets it land, since a tap in the air would do nothing.
    for (int column = 0; column < 3; ++column) {
        Await([&] { return bool(On<PortalRewardBoxComponent>({2, column})); });
        Game().Wait(1);
        TapCell({2, column});
    }
    // The two groups may come in either order, but three boxes always fill the room for one
    // princess and two dynamites. The dynamite takes level 4, that of the warrior placed above.
    EXPECT_EQ(world.Count<BafferComponent>(), 1);
    EXPECT_EQ(world.Count<BombComponent>(), 2);
    EXPECT_EQ(world.Get<LevelComponent>(world.First<BombComponent>()).Level, 4);

    Game().Wait(1);
    TapCell({2, 3});
    EXPECT_THAT(Errors.Take(), ElementsAre("The portal has no reward for a box"));
    EXPECT_TRUE(On<PortalRewardBoxComponent>({2, 3})) << "it is kept for when there is room again";
    // The fourth box is not counted, because it has not been opened.
    EXPECT_EQ(Data::Battle().Empty.BoxCount, 3);
}

TEST_F(Boxes, ABoxWithAnUnknownRewardIsReportedAndStaysClosed) {
    Start({Group("g", R"("Type": "Dragon")")});
    OpenPortalBox();
    EXPECT_THAT(Errors.Take(), ElementsAre("The portal has no reward for a box"));
    EXPECT_TRUE(On<PortalRewardBoxComponent>(Doorstep));
}

TEST_F(Boxes, AWarriorLeftBehindGetsAPartnerButNeverTwiceInARow) {
    Start({Group("g", R"("Type": "Hammer")")});
    Data::Battle().Empty.WarriorsBought.Set(30);
    Place(1, {4, 0});
    Place(2, {4, 1});
    OpenPortalBox();
    // The group holds nothing but hammers, yet the box gives a level 1 warrior to match the lone
    // one on row 4.
    EXPECT_EQ(Warriors(), "1@2,0 1@4,0 2@4,1");
    // Moving the new warrior away frees the cell for the next box, which gives the group's
    // hammers, as two partners in a row are not allowed.
    DragCell(Doorstep, {3, 0});
    OpenPortalBox();
    EXPECT_TRUE(On<HammersRewardComponent>(Doorstep));
}

TEST_F(Boxes, AfterTheFreeOnesEveryOtherBoxIsForAnAdAndLimitedGroupsComeFirst) {
    constexpr std::string_view Free = R"("Type": "Soft")";
    constexpr std::string_view ForAd = R"("Type": "Soft", "IsForAds": true)";
    World& world = Start({Group("free", Free), Group("ad", ForAd), Group("rare", Free, 1), Group("rare ad", ForAd, 2)});
    const auto deal = [&](int count) {
        // A fresh selector stands for a new battle, so what carries over from one deal to the next
        // has to come from the saved data.
        PortalRewardSelector selector;
        selector.Update();
        std::vector<std::string> ids;
        while (std::ssize(ids) < count)
            ids.push_back(selector.SelectReward(world)->GroupId);
        return ids;
    };
    // Two free boxes come first: "rare" is used up by the first, so the second falls back to
    // "free". After that, boxes for an ad alternate with free ones, and "rare ad" has one of its
    // two left.
    EXPECT_THAT(deal(4), ElementsAre("rare", "free", "rare ad", "free"));
    // The fifth box takes the last "rare ad", so the seventh, again for an ad, has to make do with
    // "ad".
    EXPECT_THAT(deal(4), ElementsAre("rare ad", "free", "ad", "free")) << "a new battle goes on with what is left";
    // One second more than PoolRestorePeriod, which makes both limited groups available again.
    Game().Away(901);
    EXPECT_THAT(deal(2), ElementsAre("rare ad", "rare"));
}

TEST_F(Boxes, ThePortalTakesASecondForABoxHoweverMuchACardTakesOff) {
    PortalSeconds = 0;
    World& world = Start();
    Data::Meta().Cards.UnlockCard(PerkCards::CardDecreasePortalTimer);
    Await([&] { return world.Any<PortalRewardBoxComponent>(); });
    const int boxes = world.Count<PortalRewardBoxComponent>();
    EXPECT_EQ(world.GetFirst<PortalComponent>().NextRewardTimeout, 1);
    Game().Wait(2.5);
    // In 2.5 seconds two boxes are due, give or take one for where in the period the count began.
    EXPECT_NEAR(world.Count<PortalRewardBoxComponent>() - boxes, 2, 1);
}

TEST_F(Boxes, APauseBringsThePortalsWholePeriodsAsFarAsThereAreCells) {
    PortalSeconds = 10;
    World& world = Start();
    for (int column = 0; column < 3; ++column)
        Place(1, {4, column}); // At the limit, so the tent rests.
    // With a period of 10, 35 seconds give three boxes and the odd 5 are dropped: together with
    // the next 8 they would have made a fourth. The longest absence stops at 14, as many as two
    // rows of seven cells hold.
    for (const auto& [seconds, boxes] : {std::pair{-3600.0, 0}, {35.0, 3}, {8.0, 3}, {3e8, 14}}) {
        Game().Away(seconds);
        EXPECT_EQ(world.Count<PortalRewardBoxComponent>(), boxes) << seconds;
    }
}

TEST_F(Boxes, FollowTheTentIntoTheNextStage) {
    World& world = Start({Group("g", R"("Type": "Warrior")")});
    AwaitLanding<PortalRewardBoxComponent>();
    const Entity gates = On<GatesComponent>({6, 0});
    world.Get<HealthComponent>(gates).CurrentHealth = 0;
    Game().Frames(1);
    // Set by hand, so that the stage moves on without the steps a player would take to claim the
    // reward of the gates.
    world.Get<GatesComponent>(gates).UnlockStage = GatesUnlockStage::RewardWillBeClaimed;
    Game().Frames(2);
    CrashAndRestart();
    EXPECT_FALSE(On<PortalRewardBoxComponent>(Doorstep));
    // Row 8 lies beyond the gates on row 6, two rows past them, just as the first box lies on row
    // 2 of the first stage.
    TapCell({8, 0});
    EXPECT_EQ(Warriors(), "1@8,0");
}

TEST_F(Boxes, ATentBoxOpensInTheAirAndItsFlightEndsWithIt) {
    PortalSeconds = 9999;
    World& world = Start();
    // Sixty seconds are the whole delivery period, so a box is due at once.
    world.GetFirst<StagecoachComponent>().RewardTimer = 60;
    Await([] { return bool(On<StagecoachRewardComponent>(Doorstep)); });
    // Fetched before the tap, as the entity that leads to the object is gone once the box has
    // opened. The handle turns false when its object is destroyed.
    const Handle<GameObject> box = world.Get<GameObjectComponent>(On<StagecoachRewardComponent>(Doorstep)).GameObject;
    ASSERT_TRUE(Service::FieldService().IsBlocked(Doorstep));
    TapCell(Doorstep);
    EXPECT_EQ(Warriors(), "2@2,0");
    EXPECT_FALSE(box);
    EXPECT_FALSE(Service::FieldService().IsBlocked(Doorstep));
    Game().Wait(1);
    // The sound belongs to the landing; hearing it would mean that the fall went on without the
    // box.
    EXPECT_THAT(Game().Recorded().TakeSounds(), testing::Not(testing::Contains("BoxFall")));
}

TEST_F(Boxes, TheTentDeliversUpToTheWarriorLimitAndItsBoxesWaitForATapThatIsAllowed) {
    PortalSeconds = 9999;
    Start();
    Place(5, {4, 0});
    // Each absence is longer than one delivery period, and together they would bring more than two
    // boxes. One warrior and two boxes make up the limit of three units, so deliveries stop there.
    Game().Away(110);
    Game().Away(110);
    Game().Away(110);
    AwaitLanding<StagecoachRewardComponent>();
    Restart();
    World& world = BattleWorld();
    EXPECT_EQ(world.Count<StagecoachRewardComponent>(), 2);

    // While this component exists, boxes do not open. It is destroyed again so that the drag below
    // fails for its own reason: letting go over a box is not a tap on it.
    const Entity lock = world.Create(TutorialDisableLootCollectionComponent{});
    TapCell(Doorstep);
    world.Destroy(lock);
    DragCell({2, 1}, Doorstep);
    EXPECT_EQ(Warriors(), "5@4,0");
    Game().Wait(1);
    TapCell(Doorstep);
    CrashAndRestart();
    EXPECT_EQ(Warriors(), "2@2,0 5@4,0");
    EXPECT_EQ(BattleWorld().Count<StagecoachRewardComponent>(), 1);
}

TEST_F(Boxes, APrincessBoxGivesOnePrincessAndDoesNotComeBack) {
    PortalSeconds = 9999;
    Start();
    ASSERT_TRUE(On<BafferBoxComponent>({4, 6}));
    TapCell({4, 6});
    CrashAndRestart();
    // The princess appears on the first cell of the stage and not where her box stood. The map
    // still has that box, so the save must remember that it has been opened.
    EXPECT_TRUE(On<BafferComponent>(Doorstep));
    EXPECT_EQ(BattleWorld().Count<BafferComponent>(), 1);
    EXPECT_FALSE(BattleWorld().Any<BafferBoxComponent>());
}

// A box is gone in the frame in which it opens; what it holds comes in the next. Leaving in between, by a quit or by a
// pause that ends in a kill, finds the box or its contents on the next start, never neither, and the preferences agree
// with whichever it is: a portal box that comes back has not used up a free box. A pause that the player comes back
// from saves the contents in the first frame after it.
TEST_F(Boxes, LeavingInTheFrameInWhichABoxOpensKeepsTheBoxOrWhatItHeld) {
    // Deliver brings the box to Where. Unopened and Given look the world up on each call, because
    // they are asked both before and after a restart.
    struct Case {
        const char* Name;
        std::function<void(World&)> Deliver;
        Cell Where;
        std::function<bool()> Unopened;
        std::function<bool()> Given;
    };
    const auto warriorAt = [] { return bool(UnitOn(Doorstep)); };
    const Case cases[] = {
        {"portal", [&](World&) { AwaitLanding<PortalRewardBoxComponent>(); }, Doorstep,
         [] { return bool(On<PortalRewardBoxComponent>(Doorstep)); }, warriorAt},
        {"tent",
         [&](World& world) {
             world.GetFirst<StagecoachComponent>().RewardTimer = 60;
             AwaitLanding<StagecoachRewardComponent>();
         },
         Doorstep, [] { return bool(On<StagecoachRewardComponent>(Doorstep)); }, warriorAt},
        {"princess", [](World&) {}, PrincessBox, [] { return bool(On<BafferBoxComponent>(PrincessBox)); },
         [] { return BattleWorld().Any<BafferComponent>(); }},
    };
    const auto freeBoxes = [] { return Data::Meta().PortalLevelStartFreeBoxCountLeft.Value(); };
    enum class Leaving { Quit, PauseAndKill, PauseAndReturn };
    bool running = false;
    for (const Case& box : cases) {
        const bool portal = std::string_view(box.Name) == "portal";
        for (const auto& [leaving, how] : {std::pair{Leaving::Quit, "quit"},
                                           {Leaving::PauseAndKill, "pause and kill"},
                                           {Leaving::PauseAndReturn, "pause, return and kill a frame later"}}) {
            SCOPED_TRACE(fmt::format("{} box, {}", box.Name, how));
            // Nothing runs on the first pass. Later passes must quit before the save is removed,
            // or quitting could write it again.
            if (std::exchange(running, true))
                Game().Quit();
            std::filesystem::remove(DataFolder.Path() / "save.bin");
            // The long period keeps the portal from adding boxes to the cases of the tent and the
            // princess.
            PortalSeconds = portal ? 3 : 9999;
            World& world = Start({Group("g", R"("Type": "Warrior", "MinValue": 2, "MaxValue": 2)")});
            box.Deliver(world);
            Game().Away(0); // which puts the box into the save
            const int freeBoxesBefore = freeBoxes();
            Game().Tap(At(box.Where));
            // Stops in the very frame in which the box disappears. Running even one frame more
            // would let the contents appear, and the next assertion would fail.
            ASSERT_TRUE(Game().WaitUntil([&] { return !box.Unopened(); }, 1));
            ASSERT_FALSE(box.Given()) << "this is the frame in between";
            if (leaving != Leaving::Quit) {
                Game().Game().SetPaused(true);
                if (leaving == Leaving::PauseAndReturn) {
                    Game().Game().SetPaused(false);
                    Game().Frames(1);
                }
                Game().Crash();
            }
            Restart();
            // Exactly one of the two must hold, which rules out both a lost reward and a doubled
            // one.
            EXPECT_NE(box.Unopened(), box.Given());
            if (leaving == Leaving::PauseAndReturn) {
                EXPECT_TRUE(box.Given()) << "the return has saved it";
            }
            // The count goes down by one for a portal box that has given its warrior, and stays as
            // it was in each other case.
            EXPECT_EQ(freeBoxes(), freeBoxesBefore - (portal && box.Given() ? 1 : 0));
            // A box that has come back closed must still open and give what it holds.
            if (box.Unopened())
                TapCell(box.Where);
            EXPECT_TRUE(box.Given());
        }
    }
}

} // namespace
} // namespace Quillmere
