#include "publisher/local/LocalSdk.h"

#include "drive/UiQueries.h"
#include "engine/core/Files.h"
#include "engine/ui/Ui.h"
#include "support/GameTest.h"

namespace Publisher {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LocalSdkTest : public Testing::GameTest {
protected:
    LocalSdkTest() {
        SetLevel(R"({"biome": "Meadow", "map": ["+ + G + + + +", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                                "+ + . . . . .", "T + . . . . ."]})");
    }

    // Each call makes a new delegate, but all of them add to the one list, so its length shows how
    // many answers have come.
    Delegate<bool> Answer() {
        return {_caller, [this](bool answer) { Answers.push_back(answer); }};
    }
    // A file that does not exist reads as empty text, so "nothing recorded" holds whether or not
    // the file was made.
    std::string AnalyticsText(const char* name = "analytics.jsonl") const {
        return ReadFile(DataFolder.Path() / name).value_or("");
    }
    // Gives the dialog 0.8 seconds to come up, and checks on the way that the texts on the screen
    // fit their labels.
    void Choose(const std::string& button) {
        Game().Wait(0.8);
        for (const Drive::ShownLabel& label : Drive::ShownLabels())
            EXPECT_FALSE(label.Overflows) << label.Text;
        Do("press " + button);
    }

    std::vector<bool> Answers;

private:
    // Declared after Answers and so destroyed before it, while the list that the delegates write
    // to is still there.
    Scope _caller;
};

TEST_F(LocalSdkTest, TextsComeFromEveryFileAndTakeFiveValues) {
    SetAsset("Texts/English/Test.json", R"({"Five": "{4}{3}{2}{1}{0}, {0} {5} {x} {", "Twice": "first"})");
    SetAsset("Texts/English/Test2.json", R"({"Twice": "second"})");
    Launch();
    Sdk& sdk = Sdk::Current();

    // {4} to {1} become e, d, c and b. The value for {0} is itself "{1}" and must stay so, not be
    // filled in again. {5} has no value, and {x} and the lone brace are no places for one, so they
    // stay as written.
    EXPECT_EQ(sdk.getLocalizedString("Five", "{1}", "b", "c", "d", "e"), "edcb{1}, {1} {5} {x} {");
    // The first file wins, and the second is named in the log.
    EXPECT_EQ(sdk.getLocalizedString("Twice"), "first");
    EXPECT_EQ(sdk.getLocalizedString("UI.Nowhere"), "UI.Nowhere");
    // An unknown key comes back as the text. It is asked for twice because the log below may name
    // it only once.
    EXPECT_EQ(sdk.getLocalizedString("UI.Nowhere"), "UI.Nowhere");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Test2.json"), HasSubstr("UI.Nowhere")));
}

TEST_F(LocalSdkTest, TheShippedSettingsGiveTheSdkItsKeyDefaultPlacementsAndNotificationsAtStart) {
    Launch();
    const SdkConfig& config = Sdk::Current().getConfig();

    EXPECT_EQ(config.ApplicationKey, "qtelzon");
    EXPECT_EQ(config.DefaultInterstitialPlacement, "ad_interstitial");
    EXPECT_EQ(config.DefaultRewardedPlacement, "ad_rewarded");
    EXPECT_TRUE(config.NotificationsEnabled);
}

TEST_F(LocalSdkTest, OverridesLieOverTheShippedRemoteValues) {
    SetAsset("Configs/default_lumora_configs.json", R"({"Kept": "a", "Replaced": 1})");
    Options.Remote = Json::Parse(R"({"Replaced": 2.5, "Added": 3})", "overrides");
    Launch();

    // An override takes the place of the shipped value, a new key is added at the end, and what is
    // not overridden stays.
    EXPECT_EQ(Sdk::Current().getGameConfig().Dump(), R"({"Kept":"a","Replaced":2.5,"Added":3})");
}

TEST_F(LocalSdkTest, AnAdCoversTheGameAndEndsByItselfWithOneAnswer) {
    Launch();
    Do("ready");
    Sdk& sdk = Sdk::Current();
    EXPECT_FALSE(sdk.isInterstitialAvailable("place", 0));
    EXPECT_FALSE(sdk.showInterstitial("place", {}, 0));

    // The game's time stands still from here on, yet the ad must run to its end.
    Time::SetScale(0);
    sdk.showRewarded("place", Answer());
    sdk.showRewarded("place", Answer());
    // Even the refusal of the second ad does not come within the call itself.
    EXPECT_THAT(Answers, IsEmpty());
    Game().Wait(1);
    // This false belongs to the second request; the first ad is still running.
    EXPECT_THAT(Answers, ElementsAre(false)) << "one ad at a time";
    EXPECT_TRUE(Ui::IsOverUi({1, 480}));
    for (const Drive::ShownButton& button : Drive::ShownButtons())
        EXPECT_FALSE(button.Reachable) << button.Id;

    Game().Wait(4);
    // Five seconds after the request, the first ad has ended and brought its true.
    EXPECT_THAT(Answers, ElementsAre(false, true));
    EXPECT_FALSE(Ui::IsOverUi({1, 480}));

    // An ad that is watched to its end without earning the reward answers false.
    LocalSdk::Current().Settings.RewardEarned = false;
    sdk.showRewarded("place", Answer());
    Game().Wait(5);
    EXPECT_THAT(Answers, ElementsAre(false, true, false));
}

TEST_F(LocalSdkTest, APurchaseWaitsForThePlayerAndPremiumIsKept) {
    Launch();
    Do("ready");

    Sdk::Current().purchase("no_ads", Answer());
    Choose("Publisher_Decline");
    Sdk::Current().purchase("no_ads", Answer());
    Choose("Publisher_Accept");
    EXPECT_THAT(Answers, ElementsAre(false, true));

    // The purchase alone does not make the player premium; the call below does, and that outlasts
    // the restart.
    EXPECT_FALSE(Sdk::Current().isPremium());
    Sdk::Current().enablePremium();
    Game().Restart();
    EXPECT_TRUE(Sdk::Current().isPremium());
}

TEST_F(LocalSdkTest, WhereConsentRulesApplyNothingStartsOrIsRecordedWithoutAnAnswer) {
    SetAsset("Publisher/Settings.json",
             R"({"ApplicationKey": "k", "ConsentApplies": true, "AnalyticsMaxBytes": 99999})");
    Launch().Wait(10);
    EXPECT_EQ(Do("ui")["scene"].AsText(), "Loading");
    EXPECT_EQ(AnalyticsText(), "");

    Choose("Publisher_Accept");
    Game().Restart();
    Do("ready");
    EXPECT_THAT(AnalyticsText(), HasSubstr("trackApplicationLoaded"));

    // Taking the consent back brings the question up again, and this time it is declined.
    Sdk::Current().revokeGdprConsent();
    Choose("Publisher_Decline");
    Game().Restart();
    Do("ready");
    // The file may still hold lines from before, so the test looks for a name that was used only
    // after the refusal.
    Sdk::Current().trackScreen("unrecorded");
    EXPECT_THAT(AnalyticsText(), Not(HasSubstr("unrecorded")));
}

TEST_F(LocalSdkTest, TheAnalyticsFileHoldsWholeLinesWithinItsLimitAcrossRestarts) {
    SetAsset("Publisher/Settings.json", R"({"ApplicationKey": "k", "AnalyticsMaxBytes": 1000})");
    Launch();
    for (int i = 0; i < 60; ++i) {
        // Restarts at 0, 10 and so on up to 50, so the limit must also hold for a file that an
        // earlier run began.
        if (i % 10 == 0)
            Game().Restart();
        Sdk::Current().trackEvent("quote\"", std::to_string(i));
        EXPECT_LE(AnalyticsText().size(), 1000u);
    }

    // Such a line takes 67 bytes with its line break, so at most 14 fit into 1000 bytes, and 60
    // events have to spill over. The quote in the name checks the escaping.
    const std::string lastLine = R"({"time":1800000000000,"call":"trackEvent","args":["quote\"","59"]})";
    EXPECT_THAT(AnalyticsText(), testing::EndsWith(lastLine + "\n"));
    // The older lines must each parse on their own, which a line cut in two at the limit would
    // not.
    for (const std::string& line : Split(Trim(AnalyticsText("analytics.jsonl.old")), '\n'))
        EXPECT_TRUE(Json::Parse(line, "a line")["args"].IsArray());
}

TEST_F(LocalSdkTest, EventsListsCallsAndSoundsOnce) {
    Launch();
    Do("ready");

    const Json events = Do("events");
    EXPECT_THAT(events["publisher"].Dump(), HasSubstr(R"({"call":"trackApplicationLoaded","args":[]})"));
    // The text stops at the opening brace, so the values that follow may change without breaking
    // the test.
    EXPECT_THAT(events["publisher"].Dump(), HasSubstr(R"({"call":"trackLevelStarted","args":["1",1,0,"{)"));
    EXPECT_EQ(events["sounds"].At(0).AsText(), "MainTheme");
    // The first call has taken everything, so the second finds all lists empty.
    EXPECT_EQ(Do("events").Dump(), R"({"ok":true,"publisher":[],"sounds":[],"errors":[]})");
}

} // namespace
} // namespace Publisher
