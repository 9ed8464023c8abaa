/*
 * Builds an offer's rewards from JSON and grants them. Currency, cards and the removal of ads are
 * handled in Award itself, through a command or the publisher's SDK. A chest is instead put on an
 * entity of the battle's world as a reward already claimed, which the battle's next run grants.
 * ReserveEntity may be called before Award, which then uses the same entity as long as that world
 * and that entity live.
 */
#include "game/config/offers/OfferRewards.h"

#include "engine/ecs/World.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/ChestsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/reading/RecordReader.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "publisher/Sdk.h"

namespace Quillmere {

namespace {

const Vector2Int OutsideTheField{999, 999};

std::unique_ptr<BaseReward> ReadReward(const Json& json) {
    switch (json.Require("RewardType").As<OfferRewardType>()) {
    case OfferRewardType::Crystals:
        return ReadChosen<CrystalsOfferReward>(json);
    case OfferRewardType::Hammers:
        return ReadChosen<HammerOfferReward>(json);
    case OfferRewardType::Chest:
        return ReadChosen<ChestOfferReward>(json);
    case OfferRewardType::Cards:
        return ReadChosen<CardOfferReward>(json);
    // NoAds has no case of its own and lands here together with the unknown numbers.
    default:
        return ReadChosen<NoAdsReward>(json);
    }
}

// Looked up at each use, since another battle brings another world. A battle with a living world
// must exist.
World& BattleWorld() {
    return *Handle<World>(Data::Battle().Empty.World);
}

} // namespace

EnumNames NamesOf(PriorityType) {
    // The blank at 0 belongs to a reward whose document gives no priority.
    static constexpr std::string_view Names[] = {"", "None", "Additional", "Main"};
    return Names;
}

void FromJson(const Json& json, std::unique_ptr<BaseReward>& reward) {
    reward = ReadReward(json);
}

void CrystalsOfferReward::Award(const OfferItemData& offer) {
    HardChangeCommand(Amount, offer.AnalyticsOfferId(), CurrencyActionType::Increase).Execute();
}

void HammerOfferReward::Award(const OfferItemData& offer) {
    SoftChangeCommand(Amount, offer.AnalyticsOfferId(), CurrencyActionType::Increase).Execute();
}

void NoAdsReward::Award(const OfferItemData&) {
    Publisher::Sdk& sdk = Publisher::Sdk::Current();
    // A player who has premium already gets nothing further from this reward.
    if (!sdk.isPremium())
        sdk.enablePremium();
}

void CardOfferReward::Award(const OfferItemData& offer) {
    AddCardCommand(CardId, Amount, offer.AnalyticsOfferId(), Publisher::SourceType::IAP).Execute();
}

void ClaimChestOutsideTheField(Entity chest, const std::string& chestId, const std::string& source,
                               std::string_view place, Publisher::SourceType sourceType) {
    const std::string reportedAs = GetChestAnalyticsId(chestId, place);
    BattleWorld().Add(chest, FieldRewardComponent{.Claimed = true, .DestroyEntityOnClaim = true},
                      ChestRewardComponent{chestId}, PositionComponent{OutsideTheField},
                      ChestAnalyticsDataComponent{source, reportedAs, reportedAs, sourceType});
    // What was paid for it is stored only together with what it gives.
    Data::Battle().Empty.NeedSave = true;
}

void ChestOfferReward::Award(const OfferItemData& offer) {
    const Entity chest = ReserveEntity();
    const std::string source = offer.AnalyticsOfferId();
    // The offer's analytics id serves both as the source and as the place in the chest's reported
    // name.
    ClaimChestOutsideTheField(chest, ChestId, source, source, Publisher::SourceType::IAP);
    // The mark that ReserveEntity set comes off now that the entity carries a claimed chest.
    BattleWorld().Remove<BankChestComponent>(chest);
    // Forgetting the entity makes the next award reserve another, even while this one is still
    // waiting to be granted.
    _entity = {};
}

Entity ChestOfferReward::ReserveEntity() {
    World& world = BattleWorld();
    // The world is compared first, because an entity kept from an earlier world says nothing about
    // this one. IsAlive is therefore asked only when the worlds match.
    if (_world != Lifetime(world) || !world.IsAlive(_entity)) {
        _entity = world.Create(BankChestComponent{});
        _world = world;
    }
    return _entity;
}

} // namespace Quillmere
