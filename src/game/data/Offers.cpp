/*
 * Takes offers from the waiting queue through activation and purchases to deactivation, though an
 * offer can also be activated without having waited. Setup must come first, because until then no
 * id counts as configured. An active offer has its place in the list, a timer and a purchase
 * count, which are added and removed together. Activation, purchase and deactivation change
 * memory, write the stored texts and only then raise their own event.
 */
#include "game/data/Offers.h"

#include "game/config/OfferConfig.h"
#include "game/data/Data.h"
#include "game/data/IdTexts.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void Offers::Setup() {
    for (const OfferItemData& offer : Data::Configs().OfferConfig->AllOffers()) {
        _lastShownTime[offer.Id].Set(NeverShown);
        // This map doubles as the register that IsConfigured consults, so it must be filled before
        // ReadIds runs.
        _offerUsesCount[offer.Id] = 0;
    }

    // An active offer whose timer is lost has run out.
    _activeOffers = ReadIds(_activeOffersString);
    const auto timers = IdTexts::ReadMap<int>(_activeOffersTimersString.Value());
    const auto purchases = IdTexts::ReadMap<int>(_activeOffersPurchaseString.Value());
    for (const std::string& id : _activeOffers) {
        _activeOffersTimers[id] = timers.GetOr(id, 0);
        _activeOfferPurchaseCount[id] = purchases.GetOr(id, 0);
    }

    for (const auto& [id, time] : IdTexts::ReadMap<std::int64_t>(_lastShownOffersTimeString.Value()))
        if (IsConfigured(id))
            _lastShownTime[id].Set(time);
    for (const auto& [id, uses] : IdTexts::ReadMap<int>(_offerUsesCountString.Value()))
        if (IsConfigured(id))
            _offerUsesCount[id] = uses;
    _offersAwaiting = ReadIds(_offersWaitingInQueue);
}

int Offers::ActivatedOffersCount() const {
    // NoAdsId is left out of the count: three active offers with it among them give 2.
    return static_cast<int>(_activeOffers.size()) - (IsOfferActive(NoAdsId) ? 1 : 0);
}

bool Offers::IsOfferActive(std::string_view id) const {
    return Contains(_activeOffers, id);
}

int Offers::GetOfferTimerValue(std::string_view id) const {
    return _activeOffersTimers.GetOr(id, 0);
}

const Observable<std::int64_t>& Offers::GetOfferLastShownTime(std::string_view id) const {
    // Setup fills both maps for a configured id, so Find cannot give null here.
    return IsConfigured(id) ? *_lastShownTime.Find(id) : _neverShown;
}

int Offers::GetOfferUsesCount(std::string_view id) const {
    return IsConfigured(id) ? *_offerUsesCount.Find(id) : 0;
}

void Offers::AddOfferToWaitingQueue(std::string id) {
    if (Contains(_offersAwaiting, id) || !IsConfigured(id))
        return;
    _offersAwaiting.push_back(std::move(id));
    _offersWaitingInQueue.Set(IdTexts::WriteList(_offersAwaiting));
}

// The id is taken by value, since a reference into _offersAwaiting could be changed by the erase
// below.
void Offers::ActivateOffer(std::string id) {
    if (IsOfferActive(id) || !IsConfigured(id))
        return;
    const double now = Service::Timestamp().GetUtcSeconds();
    std::erase(_offersAwaiting, id);
    _activeOffers.push_back(id);
    _activeOfferPurchaseCount[id] = 0;
    // The timer holds the UTC second of the end, not the time left: 1000 plus an AccessTime of 600
    // gives 1600.
    _activeOffersTimers[id] = Saturate(now + Data::Configs().OfferConfig->GetDataById(id)->AccessTime);

    StoreActiveOffers();
    Activated.Raise(id);
}

void Offers::TryDeactivateOffer(std::string id) {
    int* taken = _activeOfferPurchaseCount.Find(id);
    if (!taken) {
        Log::Error("An offer that is not active was taken: {}", id);
        return;
    }
    *taken = Saturate(*taken + 1.0);
    // With an AvaiableCount of 2, the second purchase closes the offer. DeactivateOffer removes
    // the entry that taken points to, so taken must not be read after it; its Deactivated event
    // also comes before Used.
    if (*taken >= Data::Configs().OfferConfig->GetDataById(id)->AvaiableCount)
        DeactivateOffer(id);

    StoreActiveOffers();
    Used.Raise(id);
}

void Offers::DeactivateOffer(std::string id) {
    if (!IsOfferActive(id))
        return;
    std::erase(_activeOffers, id);
    _activeOfferPurchaseCount.Remove(id);
    _activeOffersTimers.Remove(id);
    // Counts finished activations, not purchases.
    _offerUsesCount[id] = Saturate(_offerUsesCount[id] + 1.0);
    _lastShownTime[id].Set(Service::Timestamp().GetUtcMilliseconds());

    StoreActiveOffers();
    _lastShownOffersTimeString.Set(IdTexts::WriteMap(_lastShownTime));
    _offerUsesCountString.Set(IdTexts::WriteMap(_offerUsesCount));
    Deactivated.Raise(id);
}

bool Offers::IsConfigured(std::string_view id) const {
    const bool configured = _offerUsesCount.Contains(id);
    if (!configured)
        Log::Error("Unknown offer: {}", id);
    return configured;
}

// Drops repeated ids and those no longer configured; the next store writes the list without them.
std::vector<std::string> Offers::ReadIds(const PlayerPrefsString& text) const {
    std::vector<std::string> ids;
    for (const std::string& id : IdTexts::ReadList(text.Value()))
        if (IsConfigured(id) && !Contains(ids, id))
            ids.push_back(id);
    return ids;
}

// Written as one group, so that the stored list, counts, timers and queue agree.
void Offers::StoreActiveOffers() {
    _activeOffersString.Set(IdTexts::WriteList(_activeOffers));
    _activeOffersPurchaseString.Set(IdTexts::WriteMap(_activeOfferPurchaseCount));
    _activeOffersTimersString.Set(IdTexts::WriteMap(_activeOffersTimers));
    _offersWaitingInQueue.Set(IdTexts::WriteList(_offersAwaiting));
}

} // namespace Quillmere
