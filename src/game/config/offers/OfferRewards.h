#pragma once

#include "engine/ecs/Entity.h"
#include "game/config/offers/OfferRewardType.h"
#include "publisher/SourceType.h"

#include <memory>

namespace Quillmere {

struct OfferItemData;

// Where an offer shows a reward. One without a priority is granted all the same.
enum class PriorityType { None = 1, Additional, Main };
EnumNames NamesOf(PriorityType);

// One of the things that an offer grants.
class BaseReward {
public:
    virtual ~BaseReward() = default;
    virtual void Award(const OfferItemData& offer) = 0;
    // The name that its amount is reported under.
    virtual std::string_view GetAnalyticsName() const = 0;

    const OfferRewardType RewardType;
    int Amount = 0;
    Quillmere::PriorityType PriorityType{};
    RECORD_FIELDS(Amount, PriorityType)

protected:
    explicit BaseReward(OfferRewardType type) : RewardType(type) {}
};

// Makes the reward that the member "RewardType" asks for; any unknown number is a NoAdsReward.
void FromJson(const Json& json, std::unique_ptr<BaseReward>& reward);

struct CrystalsOfferReward : BaseReward {
    CrystalsOfferReward() : BaseReward(OfferRewardType::Crystals) {}
    void Award(const OfferItemData& offer) override;
    std::string_view GetAnalyticsName() const override { return "crystal"; }
};

struct HammerOfferReward : BaseReward {
    HammerOfferReward() : BaseReward(OfferRewardType::Hammers) {}
    void Award(const OfferItemData& offer) override;
    std::string_view GetAnalyticsName() const override { return "hammer"; }
};

struct NoAdsReward : BaseReward {
    NoAdsReward() : BaseReward(OfferRewardType::NoAds) {}
    void Award(const OfferItemData& offer) override;
    std::string_view GetAnalyticsName() const override { return "no_ads"; }
};

struct CardOfferReward : BaseReward {
    CardOfferReward() : BaseReward(OfferRewardType::Cards) {}
    void Award(const OfferItemData& offer) override;
    std::string_view GetAnalyticsName() const override { return CardId; }

    std::string CardId;
    RECORD_FIELDS(Amount, PriorityType, CardId)
};

// Makes an entity a chest that is claimed already, so that the battle's next run grants it. It is reported as coming
// from `source`, under a name that ends in `place`.
void ClaimChestOutsideTheField(Entity chest, const std::string& chestId, const std::string& source,
                               std::string_view place, Publisher::SourceType sourceType);

// A chest, which is granted as a claimed reward outside the field and opened by the battle's next run.
class ChestOfferReward : public BaseReward {
public:
    ChestOfferReward() : BaseReward(OfferRewardType::Chest) {}
    void Award(const OfferItemData& offer) override;
    std::string_view GetAnalyticsName() const override { return ChestId; }

    // The entity that will carry the chest. Its number seeds the contents, so a preview made with it shows what the
    // award will give. It stays the same until the award, or until the battle ends.
    Entity ReserveEntity();

    std::string ChestId;
    RECORD_FIELDS(Amount, PriorityType, ChestId)

private:
    Entity _entity;
    Lifetime _world;
};

} // namespace Quillmere
