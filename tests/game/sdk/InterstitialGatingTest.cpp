/*
 * Plays out when a requested interstitial reaches the ad SDK. The fixture prepares a player whom
 * no gate holds back, a table row adds its own events to that state, and one parameterised body
 * then runs 40 s of frames and compares the recorded SDK calls with the row's moment. Rows lean on
 * the fixture's defaults, so changing a default there changes what many rows prove. The last test
 * asks for ads directly and counts the callbacks.
 */
#include "game/components/CombatComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/ads/DelayedInterstitialSystem.h"
#include "game/sdk/ads/InterstitialBlockSystem.h"
#include "support/BattleServicesTest.h"

namespace Quillmere {
namespace {

class InterstitialGating : public Testing::BattleServicesTest {
public:
    // A player who has passed every gate, and who waits 2 s for an ad after a purchase.
    InterstitialGating() {
        Systems.Add<InterstitialBlockSystem>();
        Systems.Add<DelayedInterstitialSystem>();
        Publisher::LocalSdk::Current().Settings.InterstitialAvailable = true;
        Data::Meta().CurrentLevel.Set(2);
        Data::Meta().IsRatePopupShown.Set(true);
        // Times are in seconds. An absence above 180 opens a hard window of 30, while claimed
        // gates or a new level open a soft one of 20. The delay list pairs placements with
        // seconds; its stray spaces and foreign entry make each purchase row depend on tolerant
        // parsing.
        SetRemote(R"({"LevelInterStart": 2, "AdShowAfterOffer": 0, "ShouldUseGooglePlayAdPopup": 0,
            "DisableInterstitialAfterInApp": 1, "InterstitialMinimizeDuration": 180, "InterstitialMinimizeDelay": 30,
            "InterstitialChunkStartDelay": 20, "InterstitialShowDelay": " other:9, ad_interstitial_buy_unit : 2.0"})");
    }

    using BattleServicesTest::Field;
    using BattleServicesTest::Play;
    using BattleServicesTest::SetRemote;

    void Buy() { Service::LumoraService().CreateDelayedInterstitialRequest(LumoraService::InterstitialBuyUnit, false); }
    void OpenGatesChest() {
        Service::LumoraService().CreateDelayedInterstitialRequest(LumoraService::InterstitialFrontierChest, true);
    }
    // A frame of no length in which an entity has these components.
    template <class... Components>
    void Happen(Components... components) {
        const Entity entity = Field.Create(components...);
        // No time may pass here, or the row's expected moment would shift. The components come off
        // afterwards so that later frames don't see the same event again.
        Frame(0);
        Field.Remove<Components...>(entity);
    }
    // The component holds a past timestamp, so 180'000 is exactly the configured 180 s and still a
    // short absence; one millisecond more opens the hard window.
    void ComeBackAfter(std::int64_t milliseconds) { Happen(GameFocusedComponent{NowMilliseconds - milliseconds}); }
    void ClaimGates() { Happen(GatesComponent{GatesUnlockStage::RewardClaimed}, DefeatedComponent{}); }
};

constexpr float Never = -1;

struct Case {
    const char* Name;
    // A plain function pointer, so the lambdas cannot capture and work through the fixture.
    // Seconds played in here are not counted: a purchase due at 2 s, followed by Play(1), gives an
    // expected moment of 1.
    void (*Arrange)(InterstitialGating&);
    // From the end of the arranging.
    float SecondsToAd;
    // Whether a request is still waiting 40 s later.
    bool StaysPending = false;
};

// clang-format off
const Case Cases[] = {
    {"AfterItsDelay", [](auto& t) { t.Buy(); }, 2},
    {"UnlistedPlacementAtOnce", [](auto& t) { t.OpenGatesChest(); }, 0.25f},
    {"OneAdAnswersAllRequests", [](auto& t) { t.Buy(); t.OpenGatesChest(); }, 0.25f},
    {"RepeatedRequestKeepsItsAge", [](auto& t) { t.Buy(); t.Play(1); t.Buy(); }, 1},
    {"MalformedDelaysAreSkipped", [](auto& t) {
        // Entries without a delay, with a word for it and with nothing at all precede the good
        // one. None of them may end the parsing or leave a delay behind.
        t.SetRemote(R"({"InterstitialShowDelay":
            "ad_interstitial_buy_unit,ad_interstitial_buy_unit:soon,,ad_interstitial_buy_unit:3.5"})");
        t.Buy(); }, 3.5f},

    {"BeforeTheRatePopup", [](auto& t) { Data::Meta().IsRatePopupShown.Set(false); t.Buy(); }, Never},
    {"InLevelOne", [](auto& t) { Data::Meta().CurrentLevel.Set(1); t.Buy(); }, Never},
    {"WithoutAds", [](auto& t) {
        Publisher::LocalSdk::Current().Settings.InterstitialAvailable = false; t.Buy(); }, Never},
    {"DuringATutorial", [](auto& t) {
        // A tutorial postpones instead of cancelling: the entity stays for all 40 s, and the
        // request must outlast them.
        t.Buy(); t.Field.Create(TutorialDisableInterstitialsComponent{}); }, Never, true},
    {"AfterAPurchase", [](auto& t) { Data::Settings().IsPremium.Set(true); t.Buy(); }, Never},
    {"AfterAPurchaseThatDoesNotCount", [](auto& t) {
        t.SetRemote(R"({"DisableInterstitialAfterInApp": 0})"); Data::Settings().IsPremium.Set(true); t.Buy(); }, 2},
    {"WithAdsRemoved", [](auto& t) { Publisher::Sdk::Current().enablePremium(); t.Buy(); }, Never},
    {"BeforeTheNoAdsOffer", [](auto& t) { t.SetRemote(R"({"AdShowAfterOffer": 1})"); t.Buy(); }, Never},
    {"DuringTheNoAdsOffer", [](auto& t) {
        t.SetRemote(R"({"AdShowAfterOffer": 1})"); Data::Meta().Offers.ActivateOffer("no_ads"); t.Buy(); }, 2},

    {"RightAfterADrag", [](auto& t) {
        // The 2 s run out during the 5 s of dragging, so by then the drag alone holds the ad back,
        // and it comes in the first frame after the unit is gone.
        t.Buy(); const Entity unit = t.Field.Create(DragStartComponent{}); t.Play(5); t.Field.Destroy(unit); }, 0.25f},

    {"ShortAbsenceRestartsTheDelay", [](auto& t) { t.Buy(); t.Play(1); t.ComeBackAfter(180'000); }, 2},
    {"HardWindowStopsEverything", [](auto& t) { t.ComeBackAfter(180'001); t.Buy(); t.OpenGatesChest(); }, Never},
    {"HardWindowOutranksSoft", [](auto& t) { t.ComeBackAfter(180'001); t.ClaimGates(); t.OpenGatesChest(); }, Never},
    {"AfterTheHardWindow", [](auto& t) { t.ComeBackAfter(180'001); t.Play(30.25f); t.Buy(); }, 2},
    {"WindowIncludesItsLastMoment", [](auto& t) { t.ComeBackAfter(180'001); t.Play(30); t.Buy(); }, Never},
    {"WindowOfWeeks", [](auto& t) {
        // As milliseconds this is 3,000,000,000, more than a signed 32-bit integer holds. The
        // window is still open at 40 s and the request still waits, whereas after the 20 s and 30
        // s windows it is expected to be gone without an ad.
        t.SetRemote(R"({"InterstitialChunkStartDelay": 3000000})"); t.ClaimGates(); t.Buy(); }, Never, true},

    {"SoftWindowAfterGates", [](auto& t) { t.Buy(); t.ClaimGates(); }, Never},
    {"SoftWindowInANewLevel", [](auto& t) { t.Happen(NewLevelStartedComponent{}); t.Buy(); }, Never},
    {"GatesChestPassesTheSoftWindow", [](auto& t) { t.ClaimGates(); t.OpenGatesChest(); }, 0.25f},
    {"UnclaimedGatesOpenNoWindow", [](auto& t) {
        t.Happen(GatesComponent{GatesUnlockStage::RewardWillBeClaimed}, DefeatedComponent{}); t.Buy(); }, 2},
};
// clang-format on

class InterstitialTable : public InterstitialGating, public testing::WithParamInterface<Case> {};

TEST_P(InterstitialTable, ShowsTheAdAtTheRightMoment) {
    GetParam().Arrange(*this);
    // Also proves that no ad slipped out while the row was being arranged, for example in the
    // middle of the drag.
    ASSERT_EQ(Data::Meta().InterstitialNumber.Value(), 0);
    Recorded.TakeCalls();

    std::vector<std::pair<std::string, float>> calls;
    // A quarter is exact in binary, so 160 additions gather no rounding error and the moments can
    // be compared for equality. The 40 s outlast both default windows, so a request merely put off
    // by one would show up as an ad.
    for (float seconds = 0.25f; seconds <= 40; seconds += 0.25f) {
        Frame(0.25f);
        for (const Publisher::SdkCall& call : Recorded.TakeCalls())
            calls.emplace_back(call.Name, seconds);
    }

    const float moment = GetParam().SecondsToAd;
    decltype(calls) expected;
    if (moment != Never)
        expected = {{"trackInterstitialOffer", moment}, {"showInterstitial", moment}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Data::Meta().InterstitialNumber.Value(), moment == Never ? 0 : 1);
    EXPECT_EQ(Field.Any<DelayedInterstitialComponent>(), GetParam().StaysPending);
}

INSTANTIATE_TEST_SUITE_P(Gating, InterstitialTable, testing::ValuesIn(Cases),
                         [](const auto& row) { return row.param.Name; });

TEST_F(InterstitialGating, CallersHearOfARefusedInterstitialButNotOfARefusedRewardedAd) {
    Publisher::LocalSdk::Current().Settings.RewardedAvailable = false;
    Data::Meta().CurrentLevel.Set(1);
    LumoraService& lumora = Service::LumoraService();
    int closed = 0;
    const Scope caller;

    lumora.ShowInterstitial("place", {caller, [&] { ++closed; }});
    EXPECT_FALSE(lumora.ShowInterstitalPopup("place", {caller, [&] { ++closed; }}));
    // No frame has run since the calls, so both refusals must have reported back before returning.
    EXPECT_EQ(closed, 2);

    lumora.ShowRewarded("place", {caller, [&] { ++closed; }});
    Play(5);
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace Quillmere
