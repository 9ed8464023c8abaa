#pragma once

#include "game/data/Observable.h"
#include "game/data/PlayerPrefsValue.h"

#include <cstdint>

namespace Quillmere {

// The state of the limited-time offers: which are active and until when, which wait for a free slot, and when and how
// often each has ended. The offers service decides when an offer starts. An id that is no offer is logged and ignored.
class Offers {
public:
    // The one offer that takes no slot.
    static constexpr std::string_view NoAdsId = "no_ads";

    // Gives every configured offer its stored state. Called once, when the configurations are loaded.
    void Setup();

    // In the order of activation. Deactivating changes the list, so walk a copy for that.
    const std::vector<std::string>& ActiveOffers() const { return _activeOffers; }
    // Oldest first.
    const std::vector<std::string>& OffersAwaiting() const { return _offersAwaiting; }
    // The slots taken: the active offers but for `NoAdsId`.
    int ActivatedOffersCount() const;
    bool IsOfferActive(std::string_view id) const;
    // UTC seconds at which an active offer ends; 0 for any other.
    int GetOfferTimerValue(std::string_view id) const;
    // UTC milliseconds at which the offer last ended; 1 if it never has.
    const Observable<std::int64_t>& GetOfferLastShownTime(std::string_view id) const;
    // How often the offer has ended.
    int GetOfferUsesCount(std::string_view id) const;

    // These take their id by value, because it often comes from one of the lists that they change.
    void AddOfferToWaitingQueue(std::string id);
    void ActivateOffer(std::string id);
    // Records that the player took the active offer once, and ends it if that was the last time allowed.
    void TryDeactivateOffer(std::string id);
    // Does nothing to an offer that is not active.
    void DeactivateOffer(std::string id);

    Event<const std::string&> Activated;
    Event<const std::string&> Deactivated;
    Event<const std::string&> Used;

private:
    static constexpr std::int64_t NeverShown = 1;

    // Logs an id that is not.
    bool IsConfigured(std::string_view id) const;
    std::vector<std::string> ReadIds(const PlayerPrefsString& text) const;
    void StoreActiveOffers();

    std::vector<std::string> _activeOffers;
    std::vector<std::string> _offersAwaiting;
    OrderedMap<std::string, int> _activeOffersTimers;
    OrderedMap<std::string, int> _activeOfferPurchaseCount;
    OrderedMap<std::string, Observable<std::int64_t>> _lastShownTime;
    OrderedMap<std::string, int> _offerUsesCount;
    PlayerPrefsString _activeOffersString{"Meta.ActiveOffers"};
    PlayerPrefsString _activeOffersTimersString{"Meta.ActiveOffersTimers"};
    PlayerPrefsString _activeOffersPurchaseString{"Meta.ActiveOffersPurchases"};
    PlayerPrefsString _offersWaitingInQueue{"Meta.OffersWaitingInQueue"};
    PlayerPrefsString _lastShownOffersTimeString{"Meta.LastShownOffersTime"};
    PlayerPrefsString _offerUsesCountString{"Meta.OfferUsesCount"};
    Observable<std::int64_t> _neverShown{NeverShown};
};

} // namespace Quillmere
