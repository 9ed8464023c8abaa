/*
 * Follows the game across the borders of a battle: a win, a crash around it, a restart, and pauses
 * with and without a battle. Most tests start the same small level, and those that need a win
 * claim its gates directly and let the next frame tear the world down. What must survive is then
 * read from the saved player data or from the next battle. The remaining tests use the same start
 * to check the camera's fit, the frame rate display and a sample player.
 */
#include "drive/UiQueries.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "game/components/CombatComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/LevelConfig.h"
#include "game/frame/samples/PlayerStateMachine.h"
#include "game/level/GameLevel.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// Row 0 is the last line, which puts the gates in row 3 and both enemies in row 2 of a field seven
// columns wide.
constexpr std::string_view Level = R"({"biome": "Meadow", "map": [
    "+ + G + + + +",
    ". s . s . . .",
    ". . . . . . .",
    ". . . . . . ."]})";

class LevelFlow : public Testing::BattleTest {
protected:
    LevelFlow() {
        // Level_2 is loaded after a win on the first level, so it is given the same small map and
        // the next battle has known content.
        for (const char* name : {"Level_2", "Level_12"})
            SetLevel(Level, name);
    }

    // The battle is won in the next frame.
    static void ClaimTheGates() {
        // Taking the first gates is enough because the level has one. If there were none, at(0)
        // would throw.
        const Entity gates = BattleWorld().Filter<GatesComponent>().ToVector().at(0);
        BattleWorld().Add<DefeatedComponent>(gates);
        BattleWorld().Get<GatesComponent>(gates).UnlockStage = GatesUnlockStage::RewardClaimed;
    }
    static bool IsRunning() { return Data::Battle().Empty.GameStarted.Value(); }
};

TEST_F(LevelFlow, AWinTearsTheBattleDownAndLeadsToTheNextLevel) {
    // Held as a handle because the win destroys the world: the handle then tests false, where a
    // reference would dangle.
    const Handle<World> world = StartBattle(Level);
    EXPECT_THAT(Data::Battle().GatesPos, ElementsAre(0, 3));
    EXPECT_EQ(Data::Battle().EnemyCount, 2);
    // Any value other than zero will do, so that the reset by the win can be seen.
    Data::Battle().LastPortalPoolUpdate.Set(5);
    Do("events");

    ClaimTheGates();
    Game().Frames(1);
    EXPECT_FALSE(world);
    EXPECT_FALSE(IsRunning());
    // Between the battles there is no world to store, and saving reports false.
    EXPECT_FALSE(Storage::Current().Save());
    EXPECT_EQ(Data::Battle().LastPortalPoolUpdate.Value(), 0);
    Do("away 60");

    Do("ready");
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 2);
    EXPECT_EQ(Data::Battle().LoadedLevelName, "Level_2");
    EXPECT_THAT(Do("events").Dump(), testing::AllOf(HasSubstr("area_completed"), HasSubstr("area_started")));
}

TEST_F(LevelFlow, ACrashAroundTheWinFindsThePlayerBeforeItOrInTheNextLevel) {
    // Frames between claiming the gates and the crash. With 0 the win has not been processed and
    // the player is still on level 1. From 1 on he must be found on level 2, wherever the change
    // of levels was cut off.
    for (const int frames : {0, 1, 2, 24, 25, 26, 27}) {
        SCOPED_TRACE(frames);
        // Clears the progress of the previous round, so that each one begins on level 1 again.
        SetPreferences("{}");
        StartBattle(Level);
        ClaimTheGates();
        Game().Frames(frames);
        Game().Crash();
        Restart();
        EXPECT_EQ(Data::Meta().CurrentLevel.Value(), frames == 0 ? 1 : 2);
        EXPECT_EQ(Data::Meta().GateNumber.Value(), Data::Meta().CurrentLevel.Value());
        EXPECT_EQ(BattleWorld().Count<GatesComponent>(), 1);
        Game().Quit();
    }
}

TEST_F(LevelFlow, ARestartWaitsOutAPauseAndReplaysTheLevelWithoutReportingItAgain) {
    StartBattle(Level);
    Do("events");
    Game().Game().SetPaused(true);
    // The event is sent during the pause, when frames do not act on it. The first frame after the
    // pause carries out the restart.
    Service::GlobalEvent().Dispatch(DebugMenuRestartEvent{});
    Game().Frames(3);
    EXPECT_TRUE(IsRunning());
    Game().Game().SetPaused(false);
    Game().Frames(1);
    EXPECT_FALSE(IsRunning());

    Do("ready");
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1);
    EXPECT_THAT(Do("events").Dump(), Not(HasSubstr("area_started")));
    // A middle of 500 with a tolerance of 500 accepts 0 to 1000 milliseconds, so the level's start
    // time must lie within the last second.
    EXPECT_NEAR(Game().NowMilliseconds() - Data::Battle().Empty.GateDuration, 500, 500) << "the level's clock runs";
}

TEST_F(LevelFlow, TimeAwayIsHandedToTheSystemsOnce) {
    World& world = StartBattle(Level);
    const auto absences = [&] {
        std::vector<std::int64_t> since;
        for (auto [entity, focused] : world.Filter<GameFocusedComponent>())
            since.push_back(focused.SaveTime);
        return since;
    };
    Application& game = Game().Game();
    const std::int64_t left = Game().NowMilliseconds();
    game.SetPaused(true);
    Game().Wait(1);
    // Resumes, pauses and resumes again without a frame in between. One absence may come out of
    // it, and it carries the time of the first pause.
    for (const bool paused : {false, true, false})
        game.SetPaused(paused);
    EXPECT_THAT(absences(), ElementsAre(left));

    Game().Frames(1);
    // The frame has used up the absence, and a resume without a new pause must not create another.
    game.SetPaused(false);
    EXPECT_THAT(absences(), ElementsAre());
}

TEST_F(LevelFlow, AResumeIsLoggedWithThePauseTimeAlsoWhenNoBattleIsThere) {
    // Shared with the log sink, which is stored in the options and so must not depend on a local
    // variable. The sink still passes each message on to the error check.
    const auto resumes = std::make_shared<std::vector<std::string>>();
    Options.Outside.LogSink = [resumes, errors = Errors.Sink()](LogLevel level, const std::string& message) {
        if (message.starts_with("GameFocused: "))
            resumes->push_back(message);
        errors(level, message);
    };
    StartBattle(Level);
    Log::SetFilter(LogLevel::Info);
    Application& game = Game().Game();
    game.SetPaused(false);
    EXPECT_THAT(*resumes, ElementsAre()) << "no pause yet";

    ClaimTheGates();
    Game().Frames(1);
    ASSERT_EQ(Data::Battle().Empty.World, nullptr);
    const std::int64_t left = Game().NowMilliseconds();
    game.SetPaused(true);
    game.SetPaused(false);
    EXPECT_THAT(*resumes, ElementsAre(fmt::format("GameFocused: {}", left)));
}

TEST_F(LevelFlow, APlayerWhoHadRunOutOfLevelsGetsTheNewestAfterAnUpdate) {
    // The stored player knew of one level, and his index 1 is already past its end. After the win
    // he is put on the last index of the present list, and the next index wraps to 0.
    SetPreferences(R"({"Meta.CurrentLevel": 2, "Meta.CurrentLevelIndx": 1, "Meta.LevelsCount": 1})");
    StartBattle(Level);
    const int count = Data::Configs().LevelConfig->GetLevelsCount();
    EXPECT_EQ(Data::Meta().LevelCount.Value(), count);
    ClaimTheGates();
    Game().Frames(1);
    EXPECT_EQ(Data::Meta().CurrentLevelIndx.Value(), count - 1);
    EXPECT_EQ(Data::Meta().NextLevelIndx.Value(), 0);
}

TEST_F(LevelFlow, TheCamerasSpanTheLevelsWidthOnAnyScreen) {
    for (const Vector2Int pixels : {Vector2Int(540, 960), {1080, 2400}, {1536, 2048}}) {
        // Set before the battle starts, so that the cameras are fitted to this screen.
        Options.Outside.Display.Pixels = pixels;
        StartBattle(Level);
        const float width = Scene::Current().Find<GameLevel>()->CameraUnitsWidth;
        // Measures the visible width at a given distance, from the middle of the left edge to the
        // middle of the right.
        const auto seen = [](const Camera& camera, float distance) {
            return camera.ViewportToWorldPoint({1, 0.5f, distance}).x -
                   camera.ViewportToWorldPoint({0, 0.5f, distance}).x;
        };
        const float rigToFirstRow = glm::length(Vector2(27.2f, 22.8f));
        EXPECT_NEAR(seen(*Data::Battle().Empty.MainCamera, rigToFirstRow), width, 0.01f);
        EXPECT_NEAR(seen(Service::UiManager().Camera(), 1), width, 0.01f);
        EXPECT_EQ(Service::UiManager().Camera().Object().Parent(), Data::Battle().Empty.CameraContainer.Get());
        Game().Quit();
    }
}

TEST_F(LevelFlow, TheCameraRigStaysOverTheColumnsWhereTheSceneHasItWhateverTheLevelsWidth) {
    const auto rigAfterStarting = [&](std::string_view level) {
        StartBattle(level);
        const float rig = Data::Battle().Empty.CameraContainer->Position().x;
        Game().Quit();
        // Without this the second start could pick up the saved battle in place of the narrower
        // level.
        std::filesystem::remove(DataFolder.Path() / "save.bin");
        return rig;
    };
    const float wide = rigAfterStarting(Level);
    EXPECT_EQ(rigAfterStarting(R"({"biome": "Meadow", "map": ["+ G + + +", ". s . s .", ". . . . ."]})"), wide)
        << "it moves along the rows only";
}

TEST_F(LevelFlow, TheFpsCounterKeepsTheHistogramOfACompletedStage) {
    const auto shows = [](const auto& text) { return Contains(Field(&Drive::ShownLabel::Text, text)); };
    StartBattle(Level);
    Data::Settings().FpsCounterEnabled.Set(true);
    Game().Wait(1.1);
    // The first six numbers are percentages of frames by speed, and the last is the average rate.
    EXPECT_THAT(Drive::ShownLabels(), shows("0 0 0 0 0 100 60.0"));

    Service::GlobalEvent().Dispatch(GameStageCompleteEvent{});
    // 26 steps of 0.04 seconds make 1.04 seconds, just enough for a new reading at 25 frames per
    // second. The completed stage moves to a second line, without an average.
    for (int i = 0; i < 26; ++i)
        Game().Game().Step(0.04f);
    EXPECT_THAT(Drive::ShownLabels(), shows("0 0 100 0 0 0 25.0\n0 0 0 0 0 100 "));

    // The first call puts the slow stage on the kept line. The second finds no samples and leaves
    // that line empty, so the current reading stands alone.
    for (int stages = 0; stages < 2; ++stages)
        Service::GlobalEvent().Dispatch(GameStageCompleteEvent{});
    Game().Wait(1.1);
    EXPECT_THAT(Drive::ShownLabels(), shows("0 0 0 0 0 100 60.0")) << "a stage without samples adds no line";

    Data::Settings().FpsCounterEnabled.Set(false);
    Game().Frames(1);
    EXPECT_THAT(Drive::ShownLabels(), Not(shows(HasSubstr("25.0"))));
}

TEST_F(LevelFlow, TheSamplePlayerRunsAndItsJumpEndsByItself) {
    StartBattle(Level);
    PlayerStateMachineSystem system;
    system.Start();
    const Handle<Animator> player = Scene::Current().Root().FindChild("Player")->GetComponent<Animator>();
    const auto after = [&](Key key, double seconds) {
        Input::PushKey(key);
        Game().Wait(seconds);
        return std::string(player->StateName());
    };
    EXPECT_EQ(after(Key::Right, 0.1), "Run");
    EXPECT_EQ(after(Key::Left, 0.1), "Idle");
    // The jump is still running at 1.9 seconds and over by 2.2. The key pressed in between must
    // not start another.
    EXPECT_EQ(after(Key::Up, 1.9), "Jump");
    EXPECT_EQ(after(Key::Up, 0.3), "Idle") << "a jump during a jump is not kept for later";
    // Stopping the system also destroys the player it created.
    system.Stop();
    EXPECT_FALSE(player);
}

} // namespace
} // namespace Quillmere
