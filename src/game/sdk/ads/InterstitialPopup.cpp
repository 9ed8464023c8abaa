/*
 * Lets the player start one interstitial for the placement given to Setup, and hands control back
 * through the caller's delegate before closing.
 */
#include "game/sdk/ads/InterstitialPopup.h"

#include "game/sdk/LumoraService.h"

namespace Quillmere {

void InterstitialPopup::OnInit() {
    CloseButton().SetActive(false);
    BindButton("AdsButton", "InterstitialPopup_AdsButton", &InterstitialPopup::OnAdsButton);
    Localise("AdsButtonText", "UI.Adinter.Button");
    Localise("Header", "UI.Adinter.Title");
    Localise("Description", "Every ad you watch brings you closer to final level");
    for (const char* image : {"ImageGold", "ImageHammers", "ImageWarrior"})
        Bind<GameObjectBind>(image).SetActive(false);
    Bind<GameObjectBind>("ImageAds").SetActive(true);
}

void InterstitialPopup::Setup(std::string_view placement, Delegate<> onInterstitialComplete) {
    _adsPlacement = placement;
    _onInterstitialComplete = std::move(onInterstitialComplete);
    StartShowAnimation();
}

void InterstitialPopup::OnAdsButton() {
    // The exchange sets the flag and gives its former value, so the first tap finds false and
    // requests the ad, and later taps find true and do nothing. Nothing sets it back.
    if (!std::exchange(_isPressed, true))
        Service::LumoraService().ShowInterstitial(_adsPlacement, {this, &InterstitialPopup::OnInterstitialOver});
}

void InterstitialPopup::OnInterstitialOver() {
    _onInterstitialComplete();
    Close();
}

} // namespace Quillmere
