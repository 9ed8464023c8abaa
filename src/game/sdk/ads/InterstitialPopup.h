#pragma once

#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

// The notice before an interstitial. The only way on is its button, which shows the ad; the popup closes after it.
class InterstitialPopup final : public BasePopup {
public:
    void Setup(std::string_view placement, Delegate<> onInterstitialComplete);

private:
    void OnInit() override;
    void OnAdsButton();
    void OnInterstitialOver();

    std::string _adsPlacement;
    Delegate<> _onInterstitialComplete;
    bool _isPressed = false;
};

} // namespace Quillmere
