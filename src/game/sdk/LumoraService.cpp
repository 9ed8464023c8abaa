/*
 * Decides when ads and the rate request may appear, and passes them to the publisher's SDK. A
 * delayed interstitial begins as a request component in the battle world;
 * DelayedInterstitialSystem later hands its placement to ShowInterstitalPopup, which opens a
 * notice or goes straight to ShowInterstitial. CanShowInterstitial is asked again at each of these
 * steps, because its answer can change while a request waits. Rewarded ads skip the queue and go
 * directly to the SDK.
 */
#include "game/sdk/LumoraService.h"

#include "engine/ecs/World.h"
#include "game/components/SessionComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/sdk/ads/InterstitialPopup.h"
#include "game/sdk/ads/RateUsPopup.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

using Publisher::Sdk;

constexpr int NoCountdown = 0;

// With no battle world there is no tutorial to ask about, so nothing is forbidden.
bool DoesTutorialForbidInterstitials() {
    World* world = Data::Battle().Empty.World;
    return world && world->Any<TutorialDisableInterstitialsComponent>();
}

} // namespace

std::string LumoraService::GetLocalisedString(Text key, Text val1, Text val2, Text val3, Text val4, Text val5) const {
    return Sdk::Current().getLocalizedString(key, val1, val2, val3, val4, val5);
}

// Every condition must hold. With a start level of 5, level 4 gets no ad and level 5 does. The
// rate popup must have been shown first, so TryShowRateUs has a say in when interstitials begin.
bool LumoraService::CanShowInterstitial(Text place) const {
    const Meta& meta = Data::Meta();
    return Sdk::Current().isInterstitialAvailable(place, NoCountdown) &&
           meta.CurrentLevel.Value() >= RemoteConfigWrapper::LevelInterStart() && !DoesTutorialForbidInterstitials() &&
           meta.IsRatePopupShown.Value() &&
           (!RemoteConfigWrapper::AdShowAfterOffer() || meta.Offers.IsOfferActive(Offers::NoAdsId));
}

void LumoraService::ShowInterstitial(Text place, Delegate<> onClose) {
    if (!CanShowInterstitial(place)) {
        onClose();
        return;
    }
    // Sent before the SDK is asked to show the ad, so it also counts offers that the SDK then
    // turns down.
    Service::AnalyticsService().SendInterstitialOffer(place);
    // The callback is not moved, because it is needed again below if the SDK shows nothing.
    const bool isShown = Sdk::Current().showInterstitial(place, onClose, NoCountdown);
    Log::Info("Interstitial result {}", isShown ? "True" : "False");
    if (!isShown)
        onClose();
    // Counts attempts, including those that showed nothing. The sum is a double, so 2147483647 +
    // 1.0 does not overflow before Saturate gets it.
    PlayerPrefsInt& attempts = Data::Meta().InterstitialNumber;
    attempts.Set(Saturate(attempts.Value() + 1.0));
}

bool LumoraService::ShowInterstitalPopup(Text place, Delegate<> onClose) {
    Log::Info("Showing Interstitial!");
    const bool isSpared = Data::Settings().IsPremium.Value() && RemoteConfigWrapper::DisableInterstitialAfterInApp();
    // Both cases run the callback at once, but they answer differently: true for a spared player
    // lets the caller drop its requests, false leaves them waiting for a better moment.
    if (isSpared || !CanShowInterstitial(place)) {
        onClose();
        return isSpared;
    }
    if (RemoteConfigWrapper::ShouldUseGooglePlayAdPopup())
        Service::UiManager().Show<InterstitialPopup>(Panels::AdsPopup)->Setup(place, std::move(onClose));
    else
        ShowInterstitial(place, std::move(onClose));
    // Means that the request was passed on, not that an ad was seen: the SDK can still refuse in
    // ShowInterstitial.
    return true;
}

// The request owns a copy of the placement, since the caller's view may be gone by the time it is
// served.
void LumoraService::CreateDelayedInterstitialRequest(Text placement, bool skipSoftBlock) {
    World* world = Data::Battle().Empty.World;
    if (!world || !CanShowInterstitial(placement))
        return;
    const auto isForPlacement = [&](const DelayedInterstitialComponent& request) {
        return request.Placement == placement;
    };
    if (!world->Filter<DelayedInterstitialComponent>().Any(isForPlacement))
        world->Create(
            DelayedInterstitialComponent{.Placement = std::string(placement), .SkipSoftBlock = skipSoftBlock});
}

bool LumoraService::CanShowRewarded(Text place) const {
    return Sdk::Current().isRewardedAvailable(place);
}

void LumoraService::ShowRewarded(Text place, Delegate<bool> onClose) {
    if (CanShowRewarded(place))
        Sdk::Current().showRewarded(place, std::move(onClose));
}

// While the buttons are locked nothing is shown and the flag stays unset, so a later call can try
// again.
void LumoraService::TryShowRateUs() {
    Meta& meta = Data::Meta();
    if (meta.IsRatePopupShown.Value()) {
        Log::Info("Lumora: rate popup already shown");
    } else if (!meta.CompletedTutorials.Contains("PortalTutorial")) {
        Log::Info("Lumora: PortalTutorial not completed yet");
    } else if (!Data::Battle().UiButtons.UiButtonsDisabled) {
        // Under a tutorial's lock it could not be closed.
        Log::Info("Lumora: Show rate us popup");
        Service::UiManager().Show<RateUsPopup>(Panels::RateUsPopup)->Setup();
        Sdk::Current().showCustomRateAppPopup(0);
        // This also lifts the condition on the rate popup in CanShowInterstitial.
        meta.IsRatePopupShown.Set(true);
    }
}

} // namespace Quillmere
