#pragma once

#include "game/sdk/analytics/ExtraData.h"
#include "game/services/Service.h"

#include <optional>
#include <string>

namespace Quillmere {

// Decides when an offer begins: the first one whose conditions hold, as long as there is room among the active ones;
// otherwise it waits in a queue. It also describes offers for the screens and for the reports.
class OffersService final : public IService {
public:
    // The id of the offer that has begun, if one has.
    std::optional<std::string> TryActivateOffer() const;
    bool IsAnyOfferActivated() const;
    bool IsOfferActive(std::string_view id) const;
    int GetOfferSecondsLeft(std::string_view id) const;
    bool CanDeactivateOffer(std::string_view id) const;
    std::string GetOfferLocalizedTimeLeft(std::string_view id) const;

    // With the price as the offer shows it.
    OfferExtraData GetOfferAnalyticsData(std::string_view id, std::string_view currency) const;
    OfferBuyExtraData GetOfferAnalyticsData(std::string_view id, std::string_view source,
                                            std::string_view currency) const;
    // For the priced reward of a portal box, which is no offer of the configuration.
    OfferBuyExtraData GetOfferAnalyticsData(std::string_view id, std::string_view source, std::string_view currency,
                                            std::string_view price) const;
};

} // namespace Quillmere
