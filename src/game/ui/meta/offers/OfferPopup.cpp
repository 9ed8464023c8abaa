/*
 * Opens an offer's popup, fills it, and closes it again when the offer ends. Show finds the panel
 * by the offer's id and hands over to Setup; Announce goes through Show for offers flagged to come
 * up by themselves. The stored id links the parts: the Deactivated listener compares against it,
 * and the close event reports it.
 */
#include "game/ui/meta/offers/OfferPopup.h"

#include "game/config/OfferConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/data/Data.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/offers/OfferAppearance.h"

namespace Quillmere {

void OfferBoundPopup::OnInit() {
    const auto closeIfOwn = [this](const std::string& id) {
        if (id == _offerId)
            Close();
    };
    Data::Meta().Offers.Deactivated += {this, closeIfOwn};
}

void OfferPopup::Show(std::string_view offerId, std::string_view source) {
    const std::string& panel = Data::Configs().OffersVisualConfig->GetPanelNameByOfferId(offerId);
    // An empty handle skips Setup, and with it the show event.
    if (const auto popup = Service::UiManager().Show<OfferPopup>(panel))
        popup->Setup(offerId, source);
}

void OfferPopup::Announce(std::string_view offerId) {
    const OfferItemData* offer = Data::Configs().OfferConfig->GetDataById(offerId);
    if (offer && offer->PopupShow)
        Show(offerId, OfferSourcesNames::Popup);
}

void OfferPopup::Setup(std::string_view offerId, std::string_view source) {
    _offerId = offerId;
    // A second Setup on an open popup must drop the old content first, or both would share the
    // same place.
    DeInitSubpanel(_offerAppearanceBase);
    _offerAppearanceBase = AddSubpanel<PopupOfferAppearance>("OfferContent");
    _offerAppearanceBase->Setup(offerId, source);
    Service::AnalyticsService().SendOfferEvent(EventNames::OfferPopupShow, offerId);
    StartShowAnimation();
}

void OfferPopup::CloseButtonOnTriggered() {
    Service::AnalyticsService().SendOfferEvent(EventNames::OfferPopupClose, _offerId);
    BasePopup::CloseButtonOnTriggered();
}

} // namespace Quillmere
