#pragma once

#include "game/config/offers/OfferConditions.h"
#include "game/config/offers/OfferRewards.h"

namespace Quillmere {

namespace OffersIdConstants {
inline constexpr std::string_view NoAds = "no_ads";
}

// One limited-time offer: when it starts, how long it lasts and what it grants.
struct OfferItemData {
    std::string Id;
    std::string ProductId;
    std::string VisualId;
    std::vector<std::unique_ptr<BaseReward>> Rewards;
    int SaleCount = 0;
    int AccessTime = 0; // Seconds.
    bool AccessPermanent = false;
    int AvaiableCount = 0; // How often it can be taken before it ends.
    std::vector<std::unique_ptr<ICondition>> StartConditions;
    bool Repeatability = false;
    std::vector<std::unique_ptr<ICondition>> RepeatabilityConditions;
    bool PopupShow = false;
    bool IconShow = false;
    RECORD_FIELDS(Id, ProductId, VisualId, Rewards, SaleCount, AccessTime, AccessPermanent, AvaiableCount,
                  StartConditions, Repeatability, RepeatabilityConditions, PopupShow, IconShow)

    std::string AnalyticsOfferId() const { return "offer_" + Id; }
    // For an offer that has never ended.
    bool CanActivate() const;
    // For one that has.
    bool CanReactivate() const;

    // That of the last main reward; crystals when there is none.
    OfferRewardType GetMainRewardType() const;
    std::vector<OfferRewardType> GetAdditionalRewardsTypes() const;
    // The first reward of that type, or null.
    BaseReward* GetRewardByType(OfferRewardType rewardType) const;
    int GetRewardAmount(OfferRewardType rewardType) const;
    void ApplyRewards() const;

    std::string ToString() const;
};

// The offers, in the order in which they get their turn.
class OfferConfig {
public:
    explicit OfferConfig(const Json& document);

    const std::vector<OfferItemData>& AllOffers() const { return Items; }
    const OfferItemData* GetDataById(std::string_view id) const;
    // An offer without a product id is never found.
    const OfferItemData* GetDataByProductId(std::string_view productId) const;

    std::vector<OfferItemData> Items;
    RECORD_FIELDS(Items)
};

} // namespace Quillmere
