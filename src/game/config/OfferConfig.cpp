/*
 * Reads the list of offers and answers questions about a single one: whether it may start or start
 * again, what it grants, and how to find it by id. OfferConfig owns the offers, and each offer
 * owns its conditions and rewards through unique pointers. Checks and awards are passed on to
 * those objects, which are handed the offer itself.
 */
#include "game/config/OfferConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

namespace {

// An empty list holds, so an offer without conditions can start at once. Checking stops at the
// first condition that fails.
bool AllHold(const std::vector<std::unique_ptr<ICondition>>& conditions, const OfferItemData& offer) {
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->Check(offer); });
}

} // namespace

bool OfferItemData::CanActivate() const {
    return AllHold(StartConditions, *this);
}

bool OfferItemData::CanReactivate() const {
    return Repeatability && AllHold(RepeatabilityConditions, *this);
}

OfferRewardType OfferItemData::GetMainRewardType() const {
    OfferRewardType type = OfferRewardType::Crystals;
    // The loop runs to the end on purpose, so with two main rewards the later one decides the
    // type.
    for (const auto& reward : Rewards)
        if (reward->PriorityType == PriorityType::Main)
            type = reward->RewardType;
    return type;
}

std::vector<OfferRewardType> OfferItemData::GetAdditionalRewardsTypes() const {
    std::vector<OfferRewardType> types;
    for (const auto& reward : Rewards)
        if (reward->PriorityType == PriorityType::Additional)
            types.push_back(reward->RewardType);
    return types;
}

// The offer keeps ownership of the reward, so the pointer must not be deleted or outlive it.
BaseReward* OfferItemData::GetRewardByType(OfferRewardType rewardType) const {
    for (const auto& reward : Rewards)
        if (reward->RewardType == rewardType)
            return reward.get();
    return nullptr;
}

int OfferItemData::GetRewardAmount(OfferRewardType rewardType) const {
    const BaseReward* reward = GetRewardByType(rewardType);
    // A missing reward and one with an amount of 0 look the same to the caller.
    return reward ? reward->Amount : 0;
}

void OfferItemData::ApplyRewards() const {
    for (const auto& reward : Rewards)
        reward->Award(*this);
}

std::string OfferItemData::ToString() const {
    return fmt::format(
        "[OfferItemData Id={} VisualId={} SaleCount={} AccessTime={} AccessPermanent={} AvaiableCount={} "
        "Repeatability={} PopupShow={} IconShow={}]",
        Id, VisualId, SaleCount, AccessTime, AccessPermanent, AvaiableCount, Repeatability, PopupShow, IconShow);
}

OfferConfig::OfferConfig(const Json& document) {
    RecordReader(ReadMode::Lenient).Read(document, *this);
    Log::Info("offers config loaded");
}

const OfferItemData* OfferConfig::GetDataById(std::string_view id) const {
    return Tables::FindBy(Items, &OfferItemData::Id, id);
}

const OfferItemData* OfferConfig::GetDataByProductId(std::string_view productId) const {
    // Offers without a product have an empty ProductId, so an empty search would match the first
    // of them.
    return productId.empty() ? nullptr : Tables::FindBy(Items, &OfferItemData::ProductId, productId);
}

} // namespace Quillmere
