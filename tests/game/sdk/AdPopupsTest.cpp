/*
 * Runs the game with ads on and checks the request for a rating and the notice that precedes an
 * interstitial. The tests open them through LumoraService, act on them by taps and named presses,
 * and judge the result by the shown screens, the recorded SDK calls and the collected links.
 */
#include "drive/UiQueries.h"
#include "engine/scene/Scene.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraService.h"
#include "game/ui/framework/UiManager.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AdPopupsTest : public Testing::GameTest {
protected:
    AdPopupsTest() {
        Options.Ads = Drive::AdMode::On;
        Options.Remote =
            Json::Parse(R"({"ShouldUseGooglePlayAdPopup": 1, "LevelInterStart": 1, "AdShowAfterOffer": 0})", "remote");
        // Opened links are collected instead of leaving the game. This is set with the other
        // options, before Launch.
        Options.Outside.Machine.OpenLink = [this](const std::string& url) { Links.push_back(url); };
        SetLevel(R"({"biome": "Meadow", "map": ["+ + G + + + +", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                                "+ + . . . . .", "T + . . . . ."]})");
        Launch();
        Do("ready");
    }

    // A button that is shown but can't be reached is left out, so an empty result doesn't tell
    // whether it is covered, disabled or missing.
    static std::vector<Drive::Point> Reachable(std::string_view id) {
        std::vector<Drive::Point> found;
        for (const Drive::ShownButton& button : Drive::ShownButtons())
            if (button.Id == id && button.Reachable)
                found.push_back(button.Position);
        return found;
    }
    // One character for each star, in the order of the children: a rating of three reads "***..".
    static std::string FilledStars() {
        const GameObject& popup = Service::UiManager().TryGet("RateUsPopup")->Object();
        std::string stars;
        for (const auto& star : popup.FindDescendant("StartPanel")->Children())
            stars += star->FindDescendant("Image")->IsActiveSelf() ? '*' : '.';
        return stars;
    }
    // Taking the calls removes them from the record, so a count covers only what came since the
    // previous one.
    std::ptrdiff_t TakeCountOf(std::string_view call) {
        return std::ranges::count(Game().Recorded().TakeCalls(), call, &Publisher::SdkCall::Name);
    }

    std::vector<std::string> Links;
};

TEST_F(AdPopupsTest, TheRateRequestComesOnceAfterThePortalTutorialAndNeedsAStar) {
    Service::LumoraService().TryShowRateUs();
    EXPECT_THAT(Drive::ShownScreens(), Not(Contains("RateUsPopup")));

    Data::Meta().CompletedTutorials.Add("PortalTutorial");
    // Under a tutorial's button lock the popup could not be closed, so the request waits for a later claim.
    Data::Battle().UiButtons.UiButtonsDisabled = true;
    Service::LumoraService().TryShowRateUs();
    EXPECT_THAT(Drive::ShownScreens(), Not(Contains("RateUsPopup")));
    EXPECT_FALSE(Data::Meta().IsRatePopupShown.Value());
    Data::Battle().UiButtons.UiButtonsDisabled = false;
    Service::LumoraService().TryShowRateUs();
    Game().Wait(1);
    EXPECT_THAT(Reachable("RateUs_Rate"), IsEmpty());
    EXPECT_EQ(FilledStars(), ".....");
    Game().Tap(Reachable("RateUs_Star").at(2));
    EXPECT_EQ(FilledStars(), "***..");
    // Choosing a lower star must also clear the ones above it.
    Game().Tap(Reachable("RateUs_Star").at(0));
    EXPECT_EQ(FilledStars(), "*....");

    // The position is kept because the second tap has to hit the same spot even if the button is
    // no longer reachable; only one link may be opened.
    const Drive::Point rate = Reachable("RateUs_Rate").at(0);
    Game().Tap(rate);
    Game().Tap(rate);
    EXPECT_THAT(Links, ElementsAre(Publisher::Sdk::Current().getStorePageUrl()));

    Game().Restart();
    Do("ready");
    Service::LumoraService().TryShowRateUs();
    EXPECT_THAT(Drive::ShownScreens(), Not(Contains("RateUsPopup")));
    EXPECT_EQ(TakeCountOf("showCustomRateAppPopup"), 1);
}

TEST_F(AdPopupsTest, TheAdNoticeTakesOnePressAndStaysUntilItsAdIsOver) {
    // With the rating marked as shown, that popup can't come up in this scenario.
    Data::Meta().IsRatePopupShown.Set(true);
    EXPECT_TRUE(Service::LumoraService().ShowInterstitalPopup(LumoraService::InterstitialBuyUnit));
    Game().Wait(1);
    // A tap away from the button must not start the ad, and the notice offers no close button.
    Game().Tap({5, 5});
    EXPECT_THAT(Reachable("BasePopup_CloseButton"), IsEmpty());
    EXPECT_EQ(TakeCountOf("showInterstitial"), 0);

    Do("press InterstitialPopup_AdsButton");
    // As with an SDK whose ad is slow to cover the screen.
    Scene::Current().Root().FindChild("Ad")->SetActive(false);
    // With the ad's own object hidden, this press can reach the notice again. It must not start a
    // second ad, and the notice stays until the first is over.
    Do("press InterstitialPopup_AdsButton");
    Game().Wait(1);
    EXPECT_THAT(Drive::ShownScreens(), Contains("AdsPopup"));

    Game().Wait(5);
    EXPECT_THAT(Drive::ShownScreens(), Not(Contains("AdsPopup")));
    EXPECT_EQ(TakeCountOf("showInterstitial"), 1);
}

} // namespace
} // namespace Quillmere
