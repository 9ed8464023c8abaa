/*
 * Runs the later tutorials, each in a small room built for it, and checks that they report their
 * steps, release what they lock and cope with interruptions. A course ties a room to the steps it
 * should report; the parameterised tests play every course straight through, with crashes and with
 * random input. The other tests enter a room, often changed first, and set health, cards or
 * hammers directly to bring about one awkward moment. Entering the room comes first, since the
 * helpers work on the running battle.
 */
#include "drive/RandomPlayer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "game/components/BuildingComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/field/camera/DragCameraSystem.h"
#include "game/ui/framework/UiManager.h"
#include "support/LessonTest.h"

#include <charconv>

namespace Quillmere {
namespace {

// An open row of seven cells. Rooms are written from the top down, while cells are {row, column}
// with rows counted from the bottom, and a room's last line is row 3. So the H in the third of
// five lines is cell {5, 2}.
constexpr char Grass[] = ". . . . . . .";

class Lessons : public Testing::LessonTest {
public:
    struct Course {
        std::string Name;
        Classroom Room;
        // The reported names, in the order of play and not of their numbers: Building reports 110
        // before 090.
        Texts Steps;
    };

    static inline const Course Building{
        "Building",
        {{"ActivateBuildingTutorial", "LibraryUpgradeTutorial", "CollectBuildingGoldTutorial"},
         {Grass, Grass, ". . + + . . .", ". . H + . . .", Grass, Grass},
         {{5, {4, 2}}}},
        {"110:Library_Step_First", "090:House_Activation", "120:Library_Step_Second", "130:Library_Step_Third",
         "135:Library_Step_Fourth", "100:Gold_House_Collect"}};
    // Takes its rows from Building, which must stay above it so that it is initialised first.
    static inline const Course Automation{
        "Automation",
        {{"AutomateBuildingTutorialGoblin"}, Building.Room.Rows, {{5, {4, 2}}}, {"LibraryUpgradeTutorial"}},
        {"140:House_Automate_First", "150:House_Automate_Second", "160:House_Automate_Third"}};
    static inline const Course Tower{"Tower",
                                     {{"TowerTutorial"},
                                      {Grass, Grass, Grass, ". . . I . . .", Grass, Grass},
                                      {{2, {3, 6}}, {5, {4, 2}}},
                                      {"LibraryUpgradeTutorial", "AutomateBuildingTutorial"}},
                                     {"170:Tower_Tutorial"}};
    static inline const Course Mage{"Mage",
                                    {{"MageTutorial"}, {Grass, ". . . . M . .", Grass, "I . . . I . .", Grass, Grass}},
                                    {"180:Mage_Tutorial"}};
    // The space after the colon is part of these names; the tests compare them letter by letter.
    static inline const Course Princess{"Princess",
                                        {{"BafferAppearTutorial", "BafferUseTutorial"},
                                         {Grass, Grass, Grass, ". . . C . . .", Grass, Grass},
                                         {{2, {4, 2}}}},
                                        {"190: Princess_Target", "200: Princess_Free", "210: Princess_Use"}};
    static inline const Course Boss{
        "Boss",
        {{"MinionsTutorial", "MinionsTutorialKill"},
         {Grass, Grass, Grass, ". p . . . p .", Grass, ". . . p . . ."},
         {{4, {8, 3}}},
         {},
         "F"},
        {"220:Flower_Boss_Step_First", "230:Flower_Boss_Step_Second", "240:Flower_Boss_Step_Third"}};

protected:
    static bool IsLocked() { return Data::Battle().UiButtons.UiButtonsDisabled; }
    static bool IsPointing() { return !Drive::ShownFingers().empty(); }
    static float CameraZ() { return Data::Battle().Empty.CameraContainer->Position().z; }

    static bool PointsAt(Vector2Int cell) {
        const std::vector<Drive::ShownFinger> fingers = Drive::ShownFingers();
        // Half the distance between neighbouring cells, so that a finger on the next cell does not
        // count.
        const float halfCell = glm::distance(At({0, 0}), At({0, 1})) / 2;
        return std::ranges::any_of(fingers, [&](const auto& it) { return glm::distance(it.Tip, At(cell)) < halfCell; });
    }

    static bool ShowsOnBoss(std::string_view panel, std::string_view level) {
        // The panel has to match too, because the boss's level can be shown by the tutorial's own
        // panel and by the ordinary one, and a test may need to tell them apart.
        return std::ranges::any_of(Drive::ShownLabels(), [&](const Drive::ShownLabel& label) {
            return label.Panel == panel && label.Name == "LevelLabel" && label.Text == level;
        });
    }

    // Without the chest screen, and without the chest.
    void TakeOver(Vector2Int cell) {
        const Entity building = On<BuildingComponent>(cell);
        // The chest is removed before the health reaches zero, so the building falls without one.
        // The frames that follow let the game deal with the fall.
        BattleWorld().Remove<ChestComponent>(building);
        HealthOn(cell) = 0;
        Game().Frames(5);
    }

    void GiveHouseItsPrice() {
        Data::Meta().Cards.UnlockCard("house");
        Data::Meta().Cards.AddCards("house", 2);
        Data::Meta().HammersCount.Set(10);
    }
};

// Plays one course per test, entering its room in SetUp. Inside this class plain Course means the
// class itself, so the struct is written Lessons::Course.
class Course : public Lessons, public testing::WithParamInterface<const Lessons::Course*> {
protected:
    void SetUp() override { Enter(GetParam()->Room); }

    void ExpectToFinish() {
        PlayUntil([&] { return HasLearntAll(); });
        // Two more frames let the last tutorial clear up before leftovers are looked for.
        Game().Frames(2);
        EXPECT_EQ(Leftovers(), Texts());
    }
};

TEST_P(Course, LeadsThroughItsStepsOnceAndLeavesNothingBehind) {
    ExpectToFinish();
    Restart();
    Game().Wait(6);
    // The steps are read only after the restart, so one that is reported a second time would make
    // the list too long.
    EXPECT_EQ(Steps(), GetParam()->Steps);
    EXPECT_EQ(Leftovers(), Texts());
}

TEST_P(Course, SurvivesACrashInEveryStep) {
    // The steps that are not reported begin with the battle.
    Game().Wait(0.5);
    Game().Crash();
    Restart();
    for (const std::string& step : GetParam()->Steps) {
        // After a crash a tutorial may finish without reporting this step again. Having learnt
        // everything therefore ends the wait as well, or it could never be met.
        PlayUntil([&] { return HasReached(step) || HasLearntAll(); });
        Game().Crash();
        Restart();
    }
    ExpectToFinish();
}

TEST_P(Course, SurvivesRandomInputInEveryStepLong) {
    // A fixed seed makes a failing run repeatable. One player serves all steps, so its moves
    // differ from step to step.
    Drive::RandomPlayer player(Game(), 7);
    for (const std::string& step : GetParam()->Steps) {
        PlayUntil([&] { return HasReached(step) || HasLearntAll(); });
        for (int move = 0; move < 25; ++move)
            player.Move();
    }
    ExpectToFinish();
}

INSTANTIATE_TEST_SUITE_P(Lessons, Course,
                         testing::Values(&Lessons::Building, &Lessons::Automation, &Lessons::Tower, &Lessons::Mage,
                                         &Lessons::Princess, &Lessons::Boss),
                         [](const auto& test) { return test.param->Name; });

TEST_F(Lessons, EveryFingerOfTheCardTutorialsIsOnTheButtonThatWorks) {
    Classroom room = Building.Room;
    room.Tutorials.push_back("AutomateBuildingTutorial");
    Enter(room);
    Data::Meta().HammersCount.Set(100);
    Texts pressed;
    // The condition is tested again and again during play, so it also does the recording: it notes
    // the buttons that the fingers point at before it says whether all is learnt.
    PlayUntil([&] {
        for (const Drive::ShownFinger& finger : Drive::ShownFingers())
            for (const Drive::ShownButton& button : Drive::ShownButtons())
                if (!button.Locked && button.Reachable && std::ranges::count(pressed, button.Id) == 0 &&
                    Ui::ButtonAt(Drive::Session::Flip(finger.Tip)) ==
                        Ui::ButtonAt(Drive::Session::Flip(button.Position)))
                    pressed.push_back(button.Id);
        return HasLearntAll();
    });
    EXPECT_THAT(pressed, testing::IsSupersetOf({"ClaimBuildingRewardUi_Claim", "MainScreen_Library", "LibraryCard_tent",
                                                "LibraryUpdateCardPopup_UpgradeButton", "ProduceBuildingUi_Income",
                                                "ProduceBuildingUi_Automate", "BuildingInfoPopup_Upgrade",
                                                "BuildingInfoPopup_Automate"}));
}

TEST_F(Lessons, TheFirstOfTwoChestsEndsTheLock) {
    Enter({{"ActivateBuildingTutorial"}, {Grass, Grass, "+ + . . . + +", "H + . . . X +", Grass, Grass}});
    // Both buildings fall in the same frame, so two chests are waiting when the tutorial starts.
    HealthOn({5, 0}) = HealthOn({5, 5}) = 0;
    PlayUntil([] { return IsShown("RewardScreen"); });
    EXPECT_TRUE(HasLearntAll());
    EXPECT_EQ(Leftovers(), Texts());
    Game().Frames(2);
    // One reward was taken and the other is still on its building: the lesson ends with the first
    // and leaves the second to the player.
    EXPECT_EQ((BattleWorld().Count<BuildingComponent, FieldRewardComponent>()), 1);
}

TEST_F(Lessons, TheLibraryWaitsForAFreePlayerAndGivesExactlyWhatIsMissing) {
    Enter({{"LibraryUpgradeTutorial"}, Building.Room.Rows, {{1, {3, 6}}}});
    Data::Meta().HammersCount.Set(3);
    // The pointer rests on the warrior while the building falls, so the player is busy and the
    // lock must wait.
    Game().Down(At({3, 6}));
    TakeOver({5, 2});
    EXPECT_FALSE(IsLocked());
    // The popup opens before the pointer is released, so there is no free moment between the two.
    Service::UiManager().Show(Panels::SettingsPopup);
    Game().Up();
    Game().Wait(1);
    EXPECT_FALSE(IsLocked());

    Drive::Press(Game(), "BasePopup_CloseButton");
    Await(IsLocked);
    PlayUntil([&] { return HasLearntAll(); });
    EXPECT_EQ(Data::Meta().Cards.GetCardLevel("tent").Value(), 2);
    EXPECT_EQ(Data::Meta().Cards.GetCardsCount("tent"), 0);
    // Three hammers were there at the start. None is left after the upgrade, nor any card, so the
    // gift was just what the price still lacked.
    EXPECT_EQ(Hammers(), 0);
}

TEST_F(Lessons, AutomationWaitsUntilItCanBePaidForAndKeepsToItsBuilding) {
    Classroom room = Automation.Room;
    room.Rows = {Grass, Grass, "+ + . . . + +", "H + . . . X +", Grass, Grass};
    room.Warriors = {};
    Enter(room);
    TakeOver({5, 0});
    TakeOver({5, 5});
    // Both buildings are taken, but nothing can be paid for yet, so no lock may appear.
    Game().Wait(2);
    EXPECT_FALSE(IsLocked());

    GiveHouseItsPrice();
    Await(IsPointing);
    const std::vector<Drive::ShownButton> buttons = Drive::ShownButtons();
    const auto markets = std::ranges::find_if(buttons, [](const Drive::ShownButton& button) {
        // The buildings are in columns 0 and 5, so a button to the right of column 3 belongs to
        // the one that the tutorial is not about.
        return button.Id == "ProduceBuildingUi_Automate" && button.Reachable && button.Position.x > At({5, 3}).x;
    });
    ASSERT_NE(markets, buttons.end());
    Game().Tap(markets->Position);
    Game().Wait(1);
    // That button can be reached, yet tapping it must open nothing while the house at {5, 0} is
    // being taught.
    EXPECT_FALSE(IsShown("BuildingInfoPopup"));

    PlayUntil([&] { return HasLearntAll(); });
    EXPECT_TRUE(BattleWorld().Has<AutomatedProduceComponent>(On<BuildingComponent>({5, 0})));
}

TEST_F(Lessons, TheTowerWaitsForAWarriorInSightAndIsTheOneNearestToHim) {
    Classroom room = Tower.Room;
    room.Rows = {Grass, ". I . . . I .", Grass, Grass, Grass, Grass};
    room.Warriors = {};
    Enter(room);
    TakeOver({7, 1});
    TakeOver({7, 5});
    // This warrior alone must not start the tutorial, although both towers are already taken.
    Place(1, {2, 6});
    Game().Wait(1);
    EXPECT_FALSE(IsLocked());

    Place(2, {5, 0});
    PlayUntil([&] { return HasLearntAll(); });
    // From {5, 0} the tower in column 1 is nearer than the one in column 5, and the second warrior
    // ends up in it.
    EXPECT_EQ(Warriors(), "1@2,6 2@7,1");
}

TEST_F(Lessons, TheMageIsShownAfterFiveFreeSecondsAndEndsOnATapEvenWhenHeIsGone) {
    Enter(Mage.Room);
    Service::UiManager().Show(Panels::SettingsPopup);
    // Six seconds under a popup must not count. After it closes, three seconds are too few, and
    // two more make the five.
    Game().Wait(6);
    Service::UiManager().Hide(Panels::SettingsPopup);
    Game().Wait(3);
    EXPECT_FALSE(IsPointing());
    Game().Wait(2);
    // The finger is on the tower below the mage, who is at {7, 4}, and not on the mage himself.
    EXPECT_TRUE(PointsAt({5, 4}));

    HealthOn({7, 4}) = 0;
    Await([] { return !BattleWorld().Any<EnemyMageComponent>(); });
    // The tap lands on an open cell, away from the finger, and still ends the lesson.
    TapCell({3, 3});
    EXPECT_TRUE(HasLearntAll());
}

TEST_F(Lessons, APrincessStepIgnoresAnEarlyTapAndEndsByItselfEvenWhenSheIsGone) {
    Enter(Princess.Room);
    Await([&] { return HasLearntAll() || BaseTutorial::IsCompleted("BafferAppearTutorial"); });
    PlayUntil([&] { return HasReached("200: Princess_Free"); });
    // The step has been reported but its finger is not there yet, so the tap below comes too early
    // and must not skip anything.
    ASSERT_FALSE(IsPointing());
    TapCell({3, 3});
    Await(IsPointing);
    EXPECT_FALSE(HasReached("210: Princess_Use"));
    EXPECT_TRUE(PointsAt({5, 3}));

    // Runs her time out with no further tap; the lesson must then end without the player.
    BattleWorld().GetFirst<BafferComponent>().TimeUntil = 0;
    Await([&] { return HasLearntAll(); });
    EXPECT_EQ(Leftovers(), Texts());
}

TEST_F(Lessons, APlantThatFallsDuringTheFirstBossTutorialIsKeptForTheShow) {
    Enter(Boss.Room);
    // The plant falls before the tutorial about the others has pointed at anything. The fingers
    // show only the two left standing, and the level stays at 16.
    HealthOn({3, 3}) = 0;
    Await(IsPointing);
    EXPECT_EQ(Drive::ShownFingers().size(), 2u);
    EXPECT_TRUE(PointsAt({5, 1}) && PointsAt({5, 5}));
    EXPECT_TRUE(ShowsOnBoss("DestroyableUITutorial", "16"));

    TapCell({4, 3});
    // The level drops to 15 only after the tap, when the fall is shown.
    Await([] { return ShowsOnBoss("DestroyableUITutorial", "15"); });
    Await([&] { return HasLearntAll(); });
    Game().Frames(2);
    // Once the show is over the ordinary panel has to agree with the tutorial's.
    EXPECT_TRUE(ShowsOnBoss("DestroyableObjectsUI", "15"));
    EXPECT_FALSE(On<EnemyPlantComponent>({3, 3}));
}

TEST_F(Lessons, TheShowReachesItsEndWhenTheGatesFallDuringIt) {
    Classroom room = Boss.Room;
    room.Tutorials = {"MinionsTutorialKill"};
    Enter(room);
    HealthOn({3, 3}) = 0;
    Await(IsLocked);
    // Brings the gates down while the show holds the lock, so the show loses what it is about and
    // must still release everything.
    BattleWorld().Get<HealthComponent>(BattleWorld().First<GatesComponent>()).CurrentHealth = 0;
    Await([&] { return HasLearntAll(); });
    EXPECT_EQ(Leftovers(), Texts());
    EXPECT_FALSE(ShowsOnBoss("DestroyableObjectsUI", "16"));
}

TEST_F(Lessons, TheShowLogsTheCameraOnItsWayToTheFallenPlantAndOnToTheGatesButNotBack) {
    const auto heights = std::make_shared<std::vector<float>>();
    Options.Outside.LogSink = [heights, errors = Errors.Sink()](LogLevel level, const std::string& message) {
        float z = 0;
        const char* end = message.data() + message.size();
        // A message counts only if all of it is a number: "12.5" is kept, while "12.5 Setup" is
        // read in part and dropped.
        if (const auto read = std::from_chars(message.data(), end, z);
            level == LogLevel::Info && read.ec == std::errc() && read.ptr == end)
            heights->push_back(z);
        errors(level, message);
    };
    Classroom room = Boss.Room;
    room.Tutorials = {"MinionsTutorialKill"};
    Enter(room);
    // Set once the room is entered, because loading sets a filter of its own.
    Log::SetFilter(LogLevel::Info);
    const Vector2Int gates = BattleWorld().Get<PositionComponent>(BattleWorld().First<GatesComponent>()).Position;
    const float onPlant = DragCameraSystem::GetCameraPositionToCenterOnPos({3, 3});
    const float onGates = DragCameraSystem::GetCameraPositionToCenterOnPos(gates);
    // If both heights were equal, the checks below could not tell one way from the other.
    ASSERT_NE(onPlant, onGates);
    // Away from the plant, so that the way there is seen.
    GameObject& rig = *Data::Battle().Empty.CameraContainer;
    rig.SetPosition({rig.Position().x, rig.Position().y, onGates});
    HealthOn({3, 3}) = 0;
    Await([&] { return HasLearntAll(); });

    ASSERT_GE(heights->size(), 3u);
    // The first height must lie nearer to the gates than to the plant. With the gates at 10 and
    // the plant at 2, anything from 6 to 14 passes.
    EXPECT_NEAR(heights->front(), onGates, std::abs(onPlant - onGates) / 2) << "the way to the plant";
    EXPECT_THAT(*heights, testing::Contains(onPlant));
    // The last height logged is that of the gates, though the camera ends on the plant, so the way
    // back was not logged.
    EXPECT_EQ(heights->back(), onGates);
    EXPECT_EQ(CameraZ(), onPlant) << "back on the plant";
}

} // namespace
} // namespace Quillmere
