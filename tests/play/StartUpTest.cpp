/*
 * Starts the whole game again and again, with good and with damaged input, and checks how far it
 * gets. A test first sets its assets, preferences or remote values, then launches, and the command
 * "ready" either brings the game into battle or throws. Damaged preferences and remote values must
 * be logged and replaced by defaults, while a broken balance document, a missing asset in use or a
 * missing level must end on the error screen. Settings are also followed through a quit and a
 * crash.
 */
#include "drive/UiQueries.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/frame/loading/SceneLoader.h"
#include "game/level/LevelLoader.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class StartUp : public Testing::GameTest {
protected:
    StartUp() { SetLevel(R"({"biome": "Meadow", "map": ["+ + G + + + +", ". . . . . . .", ". . . . . . ."]})"); }

    // How opaque the loader's image is. Without a loader the answer is 0, so a finished fade and
    // an absent one look the same.
    static float Darkness() {
        const SceneLoader* loader = Scene::Current().Find<SceneLoader>();
        return loader ? loader->Object().GetComponentInChildren<Image>()->Tint.A : 0;
    }
    // The start must fail, and tell the player, the log and the tool the same reason.
    void ExpectErrorScreen(const std::string& reason) {
        EXPECT_THAT([&] { Do("ready"); }, testing::ThrowsMessage<std::exception>(HasSubstr(reason)));
        EXPECT_THAT(Errors.Take(), Contains(HasSubstr(reason)));
        EXPECT_THAT(Drive::ShownLabels(), Contains(AllOf(Field(&Drive::ShownLabel::Name, "Reason"),
                                                         Field(&Drive::ShownLabel::Text, HasSubstr(reason)),
                                                         Field(&Drive::ShownLabel::Overflows, false))));
        // No world means that no battle was begun behind the error screen.
        EXPECT_EQ(Data::Battle().Empty.World, nullptr);
    }
};

TEST_F(StartUp, GoesFromTheLoadingScreenThroughTheFadeIntoTheGameWithMusic) {
    Launch().Wait(1);
    const Json loading = Do("ui");
    EXPECT_EQ(loading["scene"].AsText(), "Loading");
    EXPECT_THAT(loading["labels"].Dump(), HasSubstr("Gathering the warriors"));
    EXPECT_THAT(Do("events").Dump(), Not(HasSubstr("trackApplicationLoaded")));

    ASSERT_TRUE(Game().WaitUntil(SceneLoader::IsActive, 2));
    const float before = Darkness();
    // One single long step, unlike the waits around it, to stand for a frame that took too long.
    Game().Game().Step(0.3f);
    // Of the 0.3 seconds the fade may count only 0.035, which is 0.0875 of its 0.4 seconds.
    // Counted in full, the step would darken the screen by 0.75 at once.
    EXPECT_NEAR(Darkness() - before, 0.035f / 0.4f, 1e-5f) << "a slow frame must not swallow the fade";

    ASSERT_TRUE(Game().WaitUntil([] { return Scene::Current().Name() == "Game"; }, 0.5));
    // The scenes change at full darkness, so the player does not see the switch.
    EXPECT_EQ(Darkness(), 1);
    EXPECT_TRUE(Data::Battle().Empty.GameStarted.Value());
    Game().Wait(0.2);
    // After 0.2 of the 0.4 seconds the screen is half bright again.
    EXPECT_NEAR(Darkness(), 0.5f, 0.01f);

    Do("ready");
    EXPECT_EQ(Scene::Current().Find<SceneLoader>(), nullptr);
    const Json events = Do("events");
    EXPECT_THAT(events["sounds"].As<std::vector<std::string>>(), Contains("MainTheme"));
    EXPECT_THAT(events["publisher"].Dump(), AllOf(HasSubstr("trackApplicationLoaded"), HasSubstr("hideBanner")));
}

TEST_F(StartUp, WaitsForTheAnswerToTheConsentScreen) {
    SetAsset("Publisher/Settings.json",
             R"({"ApplicationKey": "k", "ConsentApplies": true, "AnalyticsMaxBytes": 9999})");
    // Without the question, the first test is in the game scene after at most 3.5 seconds, so five
    // seconds in the loading scene show that the start is held back.
    Launch().Wait(5);
    EXPECT_EQ(Scene::Current().Name(), "Loading");
    Do("press Publisher_Accept");
    Do("ready");
}

TEST_F(StartUp, RemoteDefaultsApplyOnceAndTheChoicesSurviveQuitAndCrash) {
    Options.Remote = Json::Parse(R"({"DefaultFPS": 0, "DefaultMusic": 0})", "the test");
    Launch();
    Do("ready");
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_FALSE(Data::Settings().MusicEnabled.Value());

    Data::Settings().FPS60Enabled.Set(true);
    Do("quit");
    // After quitting there is no game to answer a command until the restart.
    EXPECT_THROW(Do("ui"), std::exception);
    Game().Restart();
    Do("ready");
    // The remote values still say 0 in this run, so 60 can only come from the player's stored
    // choice.
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    Data::Settings().MusicEnabled.Set(true);
    // The choice gets a single frame before the crash, and that must be enough to keep it.
    Do("frames 1");
    Do("crash");
    Game().Restart();
    Do("ready");
    EXPECT_TRUE(Data::Settings().MusicEnabled.Value());
}

TEST_F(StartUp, ARemoteSettingOfTheWrongKindIsLoggedAndTheGameStartsWithItsDefault) {
    Options.Remote = Json::Parse(R"({"BafferLifetime": 45.5, "DefaultMusic": 0})", "the test");
    Launch();
    Do("ready");
    EXPECT_THAT(Errors.Take(), testing::ElementsAre(AllOf(HasSubstr("BafferLifetime"), HasSubstr("whole number"))));
    // 45.5 is not cut down to 45: the value is dropped as a whole and the default of 30 stands.
    EXPECT_EQ(RemoteConfigWrapper::BafferLifetime(), 30);
    EXPECT_FALSE(Data::Settings().MusicEnabled.Value()) << "the rest of the remote values apply";
}

TEST_F(StartUp, DamagedPreferencesAreLoggedAndTheGameStarts) {
    // A text that breaks off, one that is no JSON, an array where an object belongs, and an object
    // whose values have the wrong kinds. The first holds a complete level 3 before the break, yet
    // the game must start at level 1.
    for (const char* stored : {R"({"Meta.CurrentLevel": 3, "Meta.Cry)", "\x01\xff garbage", "[1]",
                               R"({"Meta.CurrentLevel": "three", "Meta.HammersCount": 4, "Meta.ActiveOffers": 0.5})"}) {
        SCOPED_TRACE(stored);
        SetPreferences(stored);
        Launch();
        Do("ready");
        EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1);
        EXPECT_FALSE(Errors.Take().empty());
        // Ends this run, so that the next text is read by a fresh start.
        Game().Quit();
    }
}

TEST_F(StartUp, BrokenBalanceDocumentStopsOnAScreenThatNamesItsKey) {
    // The document is in turn missing, cut off, and valid JSON of the wrong kind.
    for (const auto& document : {std::optional<std::string>(), {"{\"Levels\": ["}, {"17"}}) {
        SetAsset("Configs/Balance/warrior_shop_config.json", document);
        Launch();
        ExpectErrorScreen("warrior_shop_config");
        EXPECT_EQ(Scene::Current().Name(), "Loading");
        Game().Quit();
    }
}

TEST_F(StartUp, MissingAssetIsLoggedAndFailsWhereItIsUsed) {
    SetAsset("Configs/PoolConfig.json", std::nullopt);
    Launch().Frames(3);
    // The loss is logged within the first frames, but the start fails only later, when the
    // configuration is needed.
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("Asset not load: Configs/PoolConfig"));
    ExpectErrorScreen("PoolConfig");
}

TEST_F(StartUp, WithoutAUsableLevelThereIsAnErrorInsteadOfABattle) {
    SetAsset(LevelAssetFile("Level_1"), std::nullopt);
    SetAsset(LevelAssetFile("Level_4"), "no level");
    Launch();
    ExpectErrorScreen("The level cannot be loaded");
    // There is no battle to leave or come back to here, and the command must get through all the
    // same.
    Do("away 60");
}

} // namespace
} // namespace Quillmere
