/*
 * Chooses which offer begins, tells how long the active ones still run and gathers their data for
 * analytics. The state of the offers lives in the player's meta data, and the configuration
 * supplies their conditions, rewards and flags. Activation takes a due offer first and turns to
 * the waiting queue only when none is due. The time methods compare an offer's stored timer with
 * the current UTC second.
 */
#include "game/economy/offers/OffersService.h"

#include "engine/scene/GameObject.h"
#include "game/config/OfferConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/offers/OfferConditions.h"
#include "game/data/Data.h"
#include "game/sdk/analytics/ExtraData.h"
#include "game/services/Locale.h"
#include "game/services/TimestampService.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

// The count of uses picks the test: an offer that was never used must meet its start conditions, a
// used one those for coming back. An active offer is not due at all.
bool IsDue(const OfferItemData& offer) {
    const Offers& offers = Data::Meta().Offers;
    return !offers.IsOfferActive(offer.Id) &&
           (offers.GetOfferUsesCount(offer.Id) == 0 ? offer.CanActivate() : offer.CanReactivate());
}

// The checked values can be of several types, so each is visited and stored under the condition's
// analytics name.
OfferExtraData::Conditions Describe(const std::vector<std::unique_ptr<ICondition>>& conditions) {
    OfferExtraData::Conditions described;
    for (const auto& condition : conditions)
        std::visit([&](const auto& value) { described[std::string(condition->AnalyticsName())] = value; },
                   condition->GetCheckedValue());
    return described;
}

// An empty text becomes a default ExtraText instead of one built from an empty string.
ExtraText UnlessEmpty(std::string_view text) {
    return text.empty() ? ExtraText() : ExtraText(text);
}

} // namespace

std::optional<std::string> OffersService::TryActivateOffer() const {
    Offers& offers = Data::Meta().Offers;
    const std::vector<OfferItemData>& all = Data::Configs().OfferConfig->AllOffers();
    // The search stops at the first match, so the order of the configuration is the priority of
    // the offers.
    const auto due = std::ranges::find_if(all, IsDue);
    // With all places taken nothing begins, and the due offer is queued for a later call.
    if (offers.ActivatedOffersCount() == RemoteConfigWrapper::MaxActivatedOffersCount()) {
        if (due != all.end())
            offers.AddOfferToWaitingQueue(due->Id);
        return std::nullopt;
    }
    if (due == all.end() && offers.OffersAwaiting().empty())
        return std::nullopt;
    // The front of the queue begins without a new check of its conditions, since they held when it
    // was queued. The id is a copy, so it does not depend on the queue while the offer is being
    // activated.
    std::string id = due != all.end() ? due->Id : offers.OffersAwaiting().front();
    offers.ActivateOffer(id);
    return id;
}

bool OffersService::IsAnyOfferActivated() const {
    return !Data::Meta().Offers.ActiveOffers().empty();
}

bool OffersService::IsOfferActive(std::string_view id) const {
    return Data::Meta().Offers.IsOfferActive(id);
}

// Subtracts as doubles, so that extreme times saturate instead of overflowing. The result is
// negative once the time is over.
int OffersService::GetOfferSecondsLeft(std::string_view id) const {
    return Saturate(static_cast<double>(Data::Meta().Offers.GetOfferTimerValue(id)) -
                    Service::Timestamp().GetUtcSeconds());
}

// A permanent offer never runs out. An id that the configuration does not know is judged by its
// timer alone, so it can still be ended. Exactly 0 seconds left counts as over.
bool OffersService::CanDeactivateOffer(std::string_view id) const {
    const OfferItemData* offer = Data::Configs().OfferConfig->GetDataById(id);
    return !(offer && offer->AccessPermanent) && GetOfferSecondsLeft(id) <= 0;
}

// The largest unit that is not zero picks the text: 90061 seconds show as 1 day, 1 hour and 1
// minute, while 125 seconds show as 2 minutes and 5 seconds. Time that has run out shows as zero.
std::string OffersService::GetOfferLocalizedTimeLeft(std::string_view id) const {
    const int left = std::max(GetOfferSecondsLeft(id), 0);
    const int days = left / 86'400, hours = left / 3600 % 24, minutes = left / 60 % 60;
    if (days > 0)
        return Locale::GetLocalisedString("UI.Offer.Timer", days, hours, minutes);
    if (hours > 0)
        return Locale::GetLocalisedString("UI.Offer.Timer2", hours, minutes);
    return Locale::GetLocalisedString("UI.Offer.Timer3", minutes, left % 60);
}

OfferExtraData OffersService::GetOfferAnalyticsData(std::string_view id, std::string_view currency) const {
    OfferExtraData data{.Id = ExtraText(id),
                        .CurrentOffers = Data::Meta().Offers.ActivatedOffersCount(),
                        .Currency = ExtraText(currency)};
    const OfferItemData* offer = Data::Configs().OfferConfig->GetDataById(id);
    // An unknown offer is still reported, with its id, the currency and the number of active
    // offers.
    if (!offer)
        return data;
    data.Sale = static_cast<float>(offer->SaleCount);
    data.AccessTime = offer->AccessTime;
    data.Available = offer->AvaiableCount;
    data.PopupShow = offer->PopupShow ? 1 : 0;
    data.IconShow = offer->IconShow ? 1 : 0;
    data.Price = Publisher::Sdk::Current().getPriceText(offer->ProductId);
    data.StartConditions = Describe(offer->StartConditions);
    // The conditions of an offer that does not repeat are left empty, even if some are configured.
    data.RepeatCondition =
        offer->Repeatability ? Describe(offer->RepeatabilityConditions) : OfferExtraData::Conditions();
    // Created before the loop, so an offer without rewards reports empty contents instead of none.
    OrderedMap<std::string, int>& content = data.Content.emplace();
    for (const auto& reward : offer->Rewards)
        content[std::string(reward->GetAnalyticsName())] = reward->Amount;
    return data;
}

OfferBuyExtraData OffersService::GetOfferAnalyticsData(std::string_view id, std::string_view source,
                                                       std::string_view currency) const {
    return {GetOfferAnalyticsData(id, currency), UnlessEmpty(source)};
}

// Nothing is looked up in the configuration here: the price is the caller's text, and the popup
// always counts as shown.
OfferBuyExtraData OffersService::GetOfferAnalyticsData(std::string_view id, std::string_view source,
                                                       std::string_view currency, std::string_view price) const {
    return {{.Id = ExtraText(id), .PopupShow = 1, .Currency = ExtraText(currency), .Price = UnlessEmpty(price)},
            UnlessEmpty(source)};
}

} // namespace Quillmere
