/*
 * Plays the first level's tutorials in a running game and checks that they teach in order, lock
 * and release the controls, and survive crashes, lost saves and random input. The shared fixture
 * advances the game through one loop, which obeys a tutorial if one asks for something and
 * otherwise lets an automatic player move, until a condition holds. Tests use it to reach a
 * tutorial's message or its completion, then disturb the world, the save or the preferences and
 * look at the outcome. Options, assets and preferences are changed before the launch, the world
 * after it.
 */
#include "drive/Pupil.h"
#include "drive/RandomPlayer.h"
#include "drive/UiQueries.h"
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Files.h"
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/economy/rewards/Pickups.h"
#include "game/level/spawned/FieldReward.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/guides/TutorialFinger.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

using namespace TutorialIds;
using testing::ElementsAre;

// The order matters: a tutorial's place here gives the number of its message text and, in the
// parameterised tests, the seed of the random player.
constexpr std::string_view FirstLevel[] = {BuyUnit, MoveUnit,    CollectGold, BuySecondUnit,
                                           Merge,   UpgradeTent, NextChunk,   Portal};

class TutorialTest : public Testing::BattleTest {
protected:
    void Start() {
        Launch();
        Do("ready");
    }

    // Obeys the tutorials, and plays freely in between.
    void PlayUntil(const std::function<bool()>& condition) {
        // Obey reports whether a tutorial had something to ask, so the automatic player moves only
        // when none did. The condition is tested before each move: if it holds already, nothing is
        // played.
        Drive::AutoPlayer player(Game());
        for (int move = 0; !condition(); ++move) {
            // The limit turns a tutorial that never finishes into a failure that names the
            // completed tutorials and the warriors, where the loop would otherwise run forever.
            if (move == 2000)
                throw std::runtime_error(fmt::format("Stuck after [{}] with the warriors [{}]",
                                                     Join(Data::Meta().CompletedTutorials.Value(), " "), Warriors()));
            if (!Drive::Pupil(Game()).Obey())
                player.Step();
        }
    }
    void PlayThrough(std::string_view id) {
        PlayUntil([id] { return BaseTutorial::IsCompleted(id); });
    }
    // Until that tutorial's finger shows.
    void PlayInto(std::string_view id) {
        // Merge is at index 4, so its text is Step5. The id has to be in FirstLevel: for any
        // other, find gives the end and the key becomes Step9.
        const std::string key =
            fmt::format("UI.Tutorial.Text.Step{}", std::ranges::find(FirstLevel, id) - FirstLevel + 1);
        PlayUntil([&] { return Message() == Locale::GetLocalisedString(key); });
    }
    void WinLevel() {
        PlayUntil([] { return Data::Meta().CurrentLevel.Value() == 2; });
    }

    static std::string Message() {
        // A text that does not fit is reported as "overflows". It then equals no localised
        // message, so PlayInto runs out of moves and the test fails.
        for (const Drive::ShownLabel& label : Drive::ShownLabels())
            if (label.Panel == Panels::TutorialMessage)
                return label.Overflows ? "overflows" : label.Text;
        return "";
    }
    template <class Marker>
    static bool Holds() {
        return BattleWorld().Any<Marker>();
    }
    static bool AreButtonsLocked() { return Data::Battle().UiButtons.UiButtonsDisabled; }

    std::vector<std::string> ReportedSteps() {
        std::vector<std::string> steps;
        // The step's name is the second argument of the call, hence index 1. Calls to other
        // functions are passed over, and the order of the calls is kept.
        for (const Publisher::SdkCall& call : Game().Recorded().TakeCalls())
            if (call.Name == "trackTutorialStep")
                steps.emplace_back(Json::Parse(call.Arguments, call.Name).Items()[1].AsText());
        return steps;
    }

    // What a crash leaves between saving the deed and storing the tutorial.
    void RestartBeforeStoring(std::string_view id) {
        // Only the record of the completion goes; what the player did stays in the world. So the
        // tutorial has to have been played through before this is called.
        Data::Meta().CompletedTutorials.Remove(id);
        Restart();
    }
    // Preferences are left in place, so the list of completed tutorials and the lost progress can
    // disagree at the next start.
    void LoseSave() {
        Game().Quit();
        std::filesystem::remove(DataFolder.Path() / "save.bin");
    }
};

TEST_F(TutorialTest, APupilIsLedThroughTheFirstLevel) {
    Start();
    // Each round obeys the tutorial before it until the next message shows, so a step that is left
    // out or comes in another order leaves PlayInto stuck.
    for (const std::string_view id : FirstLevel) {
        PlayInto(id);
        EXPECT_EQ(Drive::ShownFingers().size(), 1u) << id;
    }
    PlayThrough(Portal);
    EXPECT_THAT(ReportedSteps(),
                ElementsAre("010:Buy_First_Warrior", "020:Drag_Warrior", "030:Gold_Collect", "040:Buy_Second_Warrior",
                            "050:Merge_Warrior", "060:Wagon_Upgrade", "070:End_Level", "080:Portal_Tutorial"));

    // The first pass looks at the game as the last tutorial left it, the second at the same game
    // after a restart, which must not bring any lock back. The library button is the exception and
    // stays disabled both times.
    for (const bool isReplayed : {false, true}) {
        if (isReplayed)
            Restart();
        EXPECT_FALSE(AreButtonsLocked() || Holds<TutorialDisableCameraDragComponent>() ||
                     Holds<TutorialDisableUnitDragComponent>() || Holds<TutorialDisableFieldInputComponent>() ||
                     Holds<TutorialDisablePortalComponent>() || Holds<TutorialDisableProduceComponent>() ||
                     Holds<TutorialBlockTileComponent>() || Holds<TutorialPortalRewardComponent>() ||
                     Holds<TutorialDisableInterstitialsComponent>());
        EXPECT_TRUE(Data::Battle().UiButtons.LibraryButtonDisabled);
    }
    // The restart must not report a finished step again.
    EXPECT_THAT(ReportedSteps(), ElementsAre());
}

TEST_F(TutorialTest, TheFirstTutorialsUpToTheDragSayInTheLogWhatTheySetUpAndBlock) {
    const auto lines = std::make_shared<std::vector<std::string>>();
    // The lines are shared because the sink is kept in Options and may still be called when this
    // function has returned. Each message is also passed on, so the fixture goes on seeing errors.
    Options.Outside.LogSink = [lines, errors = Errors.Sink()](LogLevel level, const std::string& message) {
        if (level == LogLevel::Info)
            lines->push_back(message);
        errors(level, message);
    };
    Launch();
    // The loading screen sets the filter in the first frame, and the level's tutorials are set up later.
    Game().Frames(1);
    // Set after that first frame, or the loading screen would put its own filter back and the Info
    // lines would be lost.
    Log::SetFilter(LogLevel::Info);
    Do("ready");
    PlayInto(MoveUnit);

    std::vector<std::string> blocked;
    for (const auto [entity, place] : BattleWorld().Filter<TutorialBlockTileComponent, PositionComponent>())
        blocked.push_back(fmt::format("Block position: ({}, {})", place.Position.x, place.Position.y));
    // With no blocked tile and no logged line, the comparison below would hold without proving
    // anything.
    ASSERT_FALSE(blocked.empty());
    const auto logged = [&](const std::function<bool(const std::string&)>& isWanted) {
        std::vector<std::string> wanted;
        std::ranges::copy_if(*lines, std::back_inserter(wanted), isWanted);
        return wanted;
    };
    // The tiles are compared in any order, since the world need not list them in the order in
    // which they were logged.
    EXPECT_THAT(logged([](const std::string& line) { return line.starts_with("Block position: "); }),
                testing::UnorderedElementsAreArray(blocked));
    EXPECT_THAT(logged([](const std::string& line) { return line == "MoveUnitTutorialInitialStep"; }),
                testing::SizeIs(1));
    // Exactly two lines: the tutorials that come after the drag must not have been set up by the
    // time its finger shows.
    EXPECT_THAT(logged([](const std::string& line) { return line.ends_with(" Setup"); }),
                ElementsAre(fmt::format("{} Setup", BuyUnit), fmt::format("{} Setup", MoveUnit)));
}

// The two silent steps that last longer than a frame.
constexpr std::string_view WhileCoinsFly = "WhileCoinsFly";
// These two are not tutorial ids. SetUp turns them into a moment of play, and they also serve as
// the names of the tests.
constexpr std::string_view BeforeTheFirstBox = "BeforeTheFirstBox";

class InEachTutorialLong : public TutorialTest, public testing::WithParamInterface<std::string_view> {
protected:
    // For a tutorial's id the test begins with its finger on the screen. The two silent cases
    // begin between fingers: one as soon as the gold is collected, the other once the portal's
    // reward marker exists.
    void SetUp() override {
        Start();
        if (GetParam() == WhileCoinsFly)
            PlayThrough(CollectGold);
        else if (GetParam() == BeforeTheFirstBox)
            PlayUntil(Holds<TutorialPortalRewardComponent>);
        else
            PlayInto(GetParam());
    }
    // Winning the level is not enough: a tutorial skipped on the way would leave its id out of the
    // completed list.
    void ExpectAllAreCompleted() {
        WinLevel();
        for (const std::string_view id : FirstLevel)
            EXPECT_TRUE(BaseTutorial::IsCompleted(id)) << id;
    }
};

TEST_P(InEachTutorialLong, ACrashLeadsToTheEnd) {
    Game().Crash();
    Restart(3600);
    ExpectAllAreCompleted();
}

TEST_P(InEachTutorialLong, ALostSaveLeadsToTheEnd) {
    LoseSave();
    Restart();
    ExpectAllAreCompleted();
}

TEST_P(InEachTutorialLong, RandomInputLeavesAGameThatCanBeWon) {
    // The seed is the tutorial's index, so a failing run can be repeated: BuyUnit plays with 0,
    // Portal with 7. Both silent cases are missing from the list and get 8.
    Drive::RandomPlayer player(Game(), static_cast<unsigned>(std::ranges::find(FirstLevel, GetParam()) - FirstLevel));
    // The moves stop once the level is won, because WinLevel waits for level 2 exactly and would
    // miss it if the random player went on to level 3.
    for (int move = 0; move < 120 && Data::Meta().CurrentLevel.Value() == 1; ++move)
        player.Move();
    WinLevel();
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, InEachTutorialLong, testing::ValuesIn(FirstLevel),
                         [](const auto& step) { return std::string(step.param); });
INSTANTIATE_TEST_SUITE_P(Silent, InEachTutorialLong, testing::Values(WhileCoinsFly, BeforeTheFirstBox),
                         [](const auto& step) { return std::string(step.param); });

// On screens of four sizes, from a narrow tall phone to a tablet, the tent's upgrade that the finger points at is shown
// whole, clear of the bar along the bottom, and takes the tap.
class OnEachScreen : public TutorialTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(OnEachScreen, TheTentsUpgradeIsShownWholeAndTakesTheTap) {
    // The size has to be in Options before Start launches the game.
    Options.Outside.Display.Pixels = GetParam();
    Start();
    PlayInto(UpgradeTent);
    Settle();
    const std::vector<Drive::ShownButton> upgrade = Drive::ShownButtons("ProduceBuildingUi_Upgrade");
    // A second match would make it unclear which button the press below goes to.
    ASSERT_EQ(upgrade.size(), 1u);
    EXPECT_TRUE(upgrade.front().Reachable && !upgrade.front().Locked);
    EXPECT_EQ(Drive::ShownFingers().size(), 1u);
    Press("ProduceBuildingUi_Upgrade");
    EXPECT_TRUE(BaseTutorial::IsCompleted(UpgradeTent));
}

INSTANTIATE_TEST_SUITE_P(Screens, OnEachScreen,
                         testing::Values(Vector2Int(360, 800), Vector2Int(540, 960), Vector2Int(540, 1200),
                                         Vector2Int(768, 1024)));

TEST_F(TutorialTest, ASavedDeedCompletesItsTutorial) {
    Start();
    PlayThrough(Merge);
    // With its record gone, Merge must be recognised as done from the saved world, and must not
    // leave the dragging of units locked.
    RestartBeforeStoring(Merge);
    EXPECT_TRUE(BaseTutorial::IsCompleted(Merge));
    EXPECT_FALSE(Holds<TutorialDisableUnitDragComponent>());

    PlayThrough(UpgradeTent);
    RestartBeforeStoring(UpgradeTent);
    EXPECT_FALSE(Holds<TutorialDisableProduceComponent>());

    // Once while the gates fall, and once when they are gone.
    for (const std::string_view id : {NextChunk, Portal}) {
        PlayThrough(id);
        // The record removed is NextChunk's both times, not that of id. In the second round Portal
        // has been played through as well, so the gates are long open.
        RestartBeforeStoring(NextChunk);
        EXPECT_TRUE(BaseTutorial::IsCompleted(NextChunk));
        EXPECT_FALSE(Holds<TutorialDisableCameraDragComponent>());
    }
}

TEST_F(TutorialTest, AWarriorSnatchedBackFromTheTargetHasNotArrived) {
    Start();
    PlayInto(MoveUnit);
    const Vector2Int start = BattleWorld().Get<PositionComponent>(BattleWorld().First<AttackerComponent>()).Position;
    Game().Down(At(start));
    Game().Glide(At({5, 4}), 0.3);
    Game().Up();
    // The warrior is grabbed again with no wait after the drop, so he is turned back before he can
    // settle on the target.
    Game().Down(At({5, 4}));
    Game().Glide(At(start), 0.3);
    Game().Up();
    Game().Wait(0.5);
    // Makes sure that the second drag worked. Had he stayed on the target, the check below would
    // be about something else.
    ASSERT_TRUE(UnitOn(start));
    EXPECT_FALSE(BaseTutorial::IsCompleted(MoveUnit));
    // The interrupted tutorial must still be able to finish and hand over to those after it.
    PlayThrough(Merge);
}

TEST_F(TutorialTest, ATentThatCannotProduceIsNotTaught) {
    Start();
    PlayThrough(Merge);
    const Entity tent = BattleWorld().First<TentComponent>();
    // The tent is the next thing to be taught and there is money enough, so the missing component
    // is all that holds the tutorial back. Adding it again below brings the lock within a second.
    BattleWorld().Remove<CanProduceComponent>(tent);
    Data::Battle().Empty.MoneyCount.Set(LargeNumber(100));
    Game().Wait(1);
    EXPECT_FALSE(AreButtonsLocked());
    BattleWorld().Add<CanProduceComponent>(tent);
    Game().Wait(1);
    EXPECT_TRUE(AreButtonsLocked());
}

TEST_F(TutorialTest, AThirdWarriorGivesTheDraggingBack) {
    Start();
    PlayThrough(BuySecondUnit);
    Data::Battle().Empty.MoneyCount.Set(LargeNumber(20));
    Do("press MainScreen_Warrior");
    Game().Wait(1);
    DragCell({5, 4}, {4, 2});
    // All three are still there unmerged, and the third stands where it was dragged, although the
    // merge has not been done yet.
    EXPECT_EQ(Warriors(), "1@2,0 1@2,1 1@4,2");
}

TEST_F(TutorialTest, SnatchedGoldStillBuysTheSecondWarrior) {
    Start();
    PlayThrough(MoveUnit);
    ASSERT_TRUE(Game().WaitUntil([] { return Holds<GoldRewardComponent>(); }, 30));
    // The coins are gone before anyone collects them, so the collect step can no longer end in the
    // usual way.
    BattleWorld().Add<DestroyedComponent>(BattleWorld().First<GoldRewardComponent>());
    BattleWorld().RemoveAll<FieldRewardComponent>();
    // Merging needs a second warrior, so reaching it shows that he could be bought without the
    // lost gold. CollectGold must be completed too, or its lock on dragging could remain.
    PlayThrough(Merge);
    PlayThrough(CollectGold);
    EXPECT_FALSE(Holds<TutorialDisableUnitDragComponent>());
}

TEST_F(TutorialTest, TheCollectStepLeavesOtherRewardsAlone) {
    Start();
    PlayThrough(MoveUnit);
    // A second reward lies on the field when the collect step begins. One Obey must take the gold
    // and leave the hammers.
    const Entity hammers = DropPickup<FieldRewardHammer>(
        BattleWorld(), Data::Configs().GameConfig->EnemyHummerRewardPrefab, {3, 1}, LargeNumber(5));
    ASSERT_TRUE(Game().WaitUntil(AreButtonsLocked, 30));
    Drive::Pupil(Game()).Obey();
    EXPECT_TRUE(BaseTutorial::IsCompleted(CollectGold));
    // The gold collected is exactly the price of the next warrior.
    EXPECT_EQ(Gold(), Data::Battle().Empty.WarriorCost.Value());
    EXPECT_TRUE(BattleWorld().Has<FieldRewardComponent>(hammers));
}

TEST_F(TutorialTest, TheTentIsBroughtOnScreenEvenAgainstASwipe) {
    std::string rows;
    // Thirty open rows put the gates far from the tent, so that the camera can be moved until the
    // tent is out of view. Rows count up from the last line of the map, which puts the tent at {0,
    // 0}.
    for (int row = 0; row < 30; ++row)
        rows += R"(". . . . .",)";
    StartBattle(R"({"biome": "Meadow", "tutorials": ["UpgradeTentTutorial"], "map": ["G + + + +",)" + rows +
                R"("+ + . . .", "T + . . ."]})");
    Game().Down({300, 200});
    Game().Glide({300, 700}, 0.3);
    // Without this the camera might never have left the tent, and there would be nothing to bring
    // back.
    ASSERT_FALSE(Drive::LocateCell(0, 0).Visible);
    Data::Battle().Empty.MoneyCount.Set(LargeNumber(1000));
    Game().Wait(1);
    // The pointer has been down since the first swipe and now pulls further the same way, against
    // the camera's move to the tent.
    Game().Glide({300, 950}, 0.1);
    Game().Up();
    Game().Wait(2);
    // One Obey has to be enough, which it can be only if the finger and the upgrade are there to
    // be used.
    Drive::Pupil(Game()).Obey();
    EXPECT_TRUE(BaseTutorial::IsCompleted(UpgradeTent));
}

TEST_F(TutorialTest, GatesThatCannotOpenYetStartNoTutorial) {
    // But for the cage this is the map of the "Last" case below, where the same warrior on the
    // same cell does start the tutorial.
    World& world = StartBattle(R"({"biome": "Meadow", "tutorials": ["NextChunkTutorial"],
        "legend": {"c": {"object": "Cage", "level": 9}},
        "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . c", ". . . . .", "+ + . . .", "T + . . ."]})");
    Place(6, {5, 1});
    ASSERT_TRUE(Game().WaitUntil([&] { return world.Any<GatesComponent, DefeatedComponent>(); }, 30));
    // The gates are defeated by now; the wait gives a tutorial time to start wrongly.
    Game().Wait(2);
    EXPECT_FALSE(AreButtonsLocked());
}

// The level's last gates are told of in the middle of the screen, with the finger pointing up; any others at the top,
// with the finger pointing down.
struct BrokenGates {
    std::string_view Name;
    std::string_view Rows;
    Vector2Int Warrior;
    std::string_view Message;
    Vector3 FingerTurn;

    // GoogleTest calls this to print the parameter, which would otherwise appear as raw bytes.
    friend void PrintTo(const BrokenGates& gates, std::ostream* out) { *out << gates.Name; }
};

class TheBrokenGates : public TutorialTest, public testing::WithParamInterface<BrokenGates> {};

TEST_P(TheBrokenGates, AreShownAsTheLevelsLastOrNot) {
    StartBattle(
        fmt::format(R"({{"biome": "Meadow", "tutorials": ["NextChunkTutorial"], "map": [{}]}})", GetParam().Rows));
    Place(6, GetParam().Warrior);
    ASSERT_TRUE(Game().WaitUntil([] { return !Drive::ShownFingers().empty(); }, 60));
    // The two labels share one panel, and only one may hold a text. The next check says which.
    EXPECT_EQ(Texts(Panels::TutorialMessage, "MessageCenterText").size() +
                  Texts(Panels::TutorialMessage, "MessageTopText").size(),
              1u);
    EXPECT_THAT(Texts(Panels::TutorialMessage, GetParam().Message), ElementsAre(Message()));

    const auto* finger = Service::UiManager().RootTransform().GetComponentInChildren<TutorialFinger>();
    ASSERT_TRUE(finger);
    const Quaternion turn = finger->Object().FindChild("Turn")->LocalRotation();
    // A quaternion and its negative stand for the same turn, so the sign of the dot product is
    // dropped. A result of 1 means that both turns are equal.
    EXPECT_NEAR(glm::abs(glm::dot(turn, Euler(GetParam().FingerTurn))), 1, 1e-4);

    Drive::Pupil(Game()).Obey();
    EXPECT_TRUE(BaseTutorial::IsCompleted(NextChunk));
}

INSTANTIATE_TEST_SUITE_P(
    NextChunk, TheBrokenGates,
    testing::Values(BrokenGates{"Last",
                                R"("G + + + +", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "+ + . . .",
                                   "T + . . .")",
                                {5, 1},
                                "MessageCenterText",
                                {0, 0, 0}},
                    BrokenGates{"First",
                                R"("G + + + +", ". . . . .", ". . . . .", "G + + + +", ". . . . .", "+ + . . .",
                                   "T + . . .")",
                                {2, 1},
                                "MessageTopText",
                                {0, 180, 180}}),
    [](const auto& test) { return std::string(test.param.Name); });

// The first boxes shut the field until the finger shows them, also while the buttons are locked, as another
// tutorial's step may leave them. Then each box gets a finger of its own.
TEST_F(TutorialTest, ThePortalsFirstBoxesShutTheFieldUntilEachHasItsFinger) {
    World& world = StartBattle(R"({"biome": "Meadow", "tutorials": ["PortalTutorial"],
        "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . .", "+ + . . .", "T + . P +"]})");
    // Stands in for a lock that another tutorial still holds when the boxes arrive.
    Data::Battle().UiButtons.UiButtonsDisabled = true;
    world.GetFirst<PortalComponent>().BoxToGenerate = 2;
    ASSERT_TRUE(Game().WaitUntil([&] { return world.Count<PortalRewardBoxComponent>() == 2; }, 5));
    Game().Wait(1);
    // The field is shut before any finger shows, so the boxes cannot be opened while the tutorial
    // is waiting for the lock.
    EXPECT_TRUE(Holds<TutorialDisableFieldInputComponent>());
    EXPECT_TRUE(Drive::ShownFingers().empty());
    Data::Battle().UiButtons.UiButtonsDisabled = false;

    ASSERT_TRUE(Game().WaitUntil([] { return Drive::ShownFingers().size() == 2; }, 10));
    const std::vector<Drive::ShownFinger> fingers = Drive::ShownFingers();
    // Half the distance between two neighbouring cells: a finger meant for the next cell does not
    // pass for this one.
    const float halfCell = glm::distance(At({0, 0}), At({0, 1})) / 2;
    for (auto [entity, box, place] : world.Filter<PortalRewardBoxComponent, PositionComponent>())
        EXPECT_TRUE(std::ranges::any_of(fingers, [&](const Drive::ShownFinger& finger) {
            return glm::distance(finger.Tip, At(place.Position)) < halfCell;
        })) << testing::PrintToString(place.Position);
    PlayThrough(Portal);
}

TEST_F(TutorialTest, OneHoldsTheLockAndAnEarlyFinishReleasesIt) {
    // The same tutorial is listed twice to compete for the lock. An unknown name stands between
    // the known ones and must not stop the level from loading.
    SetLevel(R"({"biome": "Meadow", "tutorials": ["BuySecondUnitTutorial", "BuySecondUnitTutorial", "NoSuchTutorial",
        "MoveUnitTutorial"], "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
        ". . . . .", "+ + . . .", "T + . . ."]})");
    Start();
    Data::Battle().Empty.MoneyCount.Set(LargeNumber(100));
    Place(1, {3, 3});
    // The first waits for its coins under the lock, and keeps the other, which could start as well, from starting.
    EXPECT_TRUE(AreButtonsLocked());
    // The second warrior is placed, not bought, which finishes the tutorial before it has shown
    // anything. The lock must go, and no step is reported.
    Place(1, {3, 2});
    EXPECT_TRUE(BaseTutorial::IsCompleted(BuySecondUnit));
    EXPECT_FALSE(AreButtonsLocked());
    EXPECT_THAT(ReportedSteps(), ElementsAre());
}

TEST_F(TutorialTest, AnOfferWaitsForTheLockAndThenPopsUp) {
    auto offers = ReadFile(Options.Outside.AssetFolders.front() / "Configs/Balance/offers_config.json").value();
    const std::string_view conditions = R"({"ConditionType": 0, "Level": 4}, {"ConditionType": 1, "BoxNumber": 3})";
    // If the config no longer holds this text, find returns npos and replace throws, so the test
    // cannot go on with an unchanged offer.
    offers.replace(offers.find(conditions), conditions.size(), R"({"ConditionType": 1, "BoxNumber": 77})");
    SetAsset("Configs/Balance/offers_config.json", offers);
    Start();
    PlayInto(MoveUnit);
    // Meets the offer's new condition while the drag is being taught. The offer must stay hidden
    // now and must not be forgotten later.
    Data::Battle().Empty.BoxCount = 77;
    Game().Wait(1);
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre(Panels::MainScreen, Panels::TutorialMessage));
    PlayThrough(MoveUnit);
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre(Panels::MainScreen, testing::StartsWith("Offer")));
}

TEST_F(TutorialTest, TheCompletedListIsStoredWhenATutorialFinishesAndNotBefore) {
    // Quits the game to read what it stored, so the game has to be restarted before play goes on.
    // A missing key gives nullopt, which differs from a stored empty list.
    const auto stored = [&] {
        Game().Quit();
        const Json list = Json::Parse(Stored("preferences.json"), "preferences")["Meta.CompetedTutorials"];
        return list ? std::optional(list.AsText()) : std::nullopt;
    };
    Start();
    EXPECT_EQ(stored(), std::nullopt) << "a fresh start has nothing to store";
    Restart();
    PlayThrough(BuyUnit);
    // The list starts with a comma, so the empty entry before it is part of the stored form.
    EXPECT_EQ(stored(), ",BuyUnitTutorial");
}

TEST_F(TutorialTest, AnOldSaveAloneStartsTheLevelsTutorialsAgain) {
    SetPreferences(fmt::format(R"({{"Meta.CompetedTutorials": "{},{}"}})", fmt::join(FirstLevel, ","), Tower));
    Start();
    WriteFile(DataFolder.Path() / "save2.txt", "old");
    // Here save.bin still lies beside the old file, and the completed list is kept.
    Restart();
    EXPECT_TRUE(BaseTutorial::IsCompleted(BuyUnit));
    LoseSave();
    Restart();
    // With save.bin gone and only the old file left, the first level's tutorials are struck from
    // the list, while Tower, which is not one of them, stays.
    EXPECT_THAT(Data::Meta().CompletedTutorials.Value(), ElementsAre(Tower));
}

} // namespace
} // namespace Quillmere
