/*
 * Ends the active offers whose time is over and reports each one to analytics, but does nothing
 * below the bank's unlock level. One routine serves both systems, on each run and once at the
 * start of a loaded game.
 */
#include "game/economy/offers/OffersSystems.h"

#include "game/components/SessionComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/sdk/analytics/AnalyticsService.h"

namespace Quillmere {
namespace {

void ExpireOffers() {
    if (Data::Meta().CurrentLevel.Value() < RemoteConfigWrapper::UnlockLevelBank())
        return;
    Offers& offers = Data::Meta().Offers;
    // Goes backwards, because ending an offer shortens the list.
    for (std::size_t place = offers.ActiveOffers().size(); place-- > 0;) {
        if (!Service::OffersService().CanDeactivateOffer(offers.ActiveOffers()[place]))
            continue;
        // A copy, since the entry in the list goes away before the report is sent.
        const std::string id = offers.ActiveOffers()[place];
        offers.DeactivateOffer(id);
        Service::AnalyticsService().SendOfferEvent("offer_expired", id);
    }
}

} // namespace

void OffersSystem::Run(World&) {
    ExpireOffers();
}

void OffersOfflineSystems::Init(World& world) {
    if (world.Any<GameLoadedComponent>())
        ExpireOffers();
}

} // namespace Quillmere
