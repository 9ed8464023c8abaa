#pragma once

#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

class PopupOfferAppearance;

// A popup about one offer. It closes when that offer ends.
class OfferBoundPopup : public BasePopup {
protected:
    void OnInit() override;

    std::string _offerId;
};

// Presents an offer, and lets the player take it.
class OfferPopup : public OfferBoundPopup {
public:
    // Opens the popup that suits the offer. The source is one of OfferSourcesNames.
    static void Show(std::string_view offerId, std::string_view source);
    // For an offer that has just begun: opens its popup, if it is one of those that come up by themselves.
    static void Announce(std::string_view offerId);

    // Replaces what it showed before.
    void Setup(std::string_view offerId, std::string_view source);

private:
    void CloseButtonOnTriggered() override;

    Handle<PopupOfferAppearance> _offerAppearanceBase;
};

// These differ in their templates only.
class OfferBeginnerPackPopup final : public OfferPopup {};
class OfferCardPackPopup final : public OfferPopup {};
class OfferNoAdsPackPopup final : public OfferPopup {};
class OfferSupplyPackPopup final : public OfferPopup {};

} // namespace Quillmere
