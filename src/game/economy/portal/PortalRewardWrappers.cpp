/*
 * Rolls, gives and reports the contents of portal boxes, with one class for each reward type,
 * picked by Create. PrepareReward fixes a level or an amount in those wrappers that have one, and
 * the popup texts, GiveReward and LoseReward read that same value, so it has to run before them.
 * Warriors, baffers and dynamite are requested on the box's cell, while hammers and gold are
 * dropped there as pickups. Giving also rewrites the box's analytics record, so the box must still
 * have its position and that record.
 */
#include "game/economy/portal/PortalRewardWrappers.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/rewards/Pickups.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/UnitService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Locale.h"

namespace Quillmere {
namespace {

// The upper bound of the range is exclusive, hence the added 1: a minimum of 2 and a maximum of 5
// call Range(2, 6), so 5 can come up. Adding 1.0 does the sum in floating point, where the largest
// int cannot overflow before Saturate.
int Roll(const PortalRewardData& reward) {
    return Random::Range(reward.MinValue, Saturate(reward.MaxValue + 1.0));
}

Vector2Int CellOf(const World& world, Entity box) {
    return world.Get<PositionComponent>(box).Position;
}

// Notes on the box what it has given, for the report of its opening.
void Record(World& world, Entity box, PortalBoxAnalyticsComponent contents) {
    // The new contents replace the whole record, so fields that a caller does not name fall back
    // to their defaults. The generation time belongs to the box and not to its reward, and is
    // carried over before the old record is overwritten.
    auto& record = world.Get<PortalBoxAnalyticsComponent>(box);
    contents.GenerationTime = record.GenerationTime;
    record = std::move(contents);
}

// A pickup that an ad has paid for needs no tap.
template <class Pickup>
void Spill(World& world, Entity box, const GameObjectLink& prefab, LargeNumber amount, std::string_view source) {
    const Entity pickup = DropPickup<Pickup>(world, prefab, CellOf(world, box), amount);
    // The pickup gets its own copy of the text, since the view may point to a string that lives
    // only as long as the call that gives the reward.
    world.Set(pickup, ItemSourceAnalyticsComponent{std::string(source)});
    if (BasePortalRewardWrapper::IsAdsReward(world, box))
        world.Add<ClaimImmediateComponent>(pickup);
}

// Gives one warrior whose level is rolled relative to the shop's.
class WarriorsPortalRewardWrapper final : public BasePortalRewardWrapper {
public:
    void PrepareReward(const PortalRewardData& reward) override {
        const double shopLevel = Data::Configs().WarriorShopConfig->CurrentWarriorLevel();
        // The roll is an offset from the shop's level: level 7 with a roll of -2 gives 5. The
        // floor keeps a low shop level from leading to zero or less, so level 1 with a roll of -3
        // gives 1 and not -2.
        _warriorLevel = std::max(Saturate(shopLevel + Roll(reward)), 1);
    }
    void GiveReward(World& world, Entity box, SourceType sourceType, std::string_view source) const override {
        GiveWarriorFromBox(world, box, _warriorLevel, sourceType, source);
    }
    void LoseReward(World&, Entity, SourceType sourceType, std::string_view source) const override {
        Service::AnalyticsService().SendItemLossAnalytics(ItemsNames::Unit, 1,
                                                          Service::UnitService().GetCurrentWarriorCount(),
                                                          _warriorLevel, source, ItemTypes::Unit, sourceType, "");
    }

    std::string_view AdPopupHeader() const override { return "UI.PortalBox.TitleWarrior"; }
    std::string AdPopupText() const override {
        return Locale::GetLocalisedString("UI.PortalBox.DescriptionWarrior", _warriorLevel);
    }
    std::string_view AdPopupSprite() const override {
        // The picture depends on the rolled level, so it is right only after PrepareReward.
        return Data::Configs().GameConfig->GetUnitAdsPopupSprite(UnitType::Shapeshifter, _warriorLevel);
    }

private:
    int _warriorLevel = 0;
};

// Gives one baffer of level 1. Nothing is rolled, so PrepareReward keeps its empty default and the
// wrapper holds no state.
class BafferRewardWrapper final : public BasePortalRewardWrapper {
public:
    void GiveReward(World& world, Entity box, SourceType sourceType, std::string_view source) const override {
        // Only the request is made here, as an entity of its own. It carries the cell itself, so
        // it does not depend on the box, which is marked as destroyed after the reward.
        world.Create(CreateUnitRequestComponent{}, BafferRequestFlag{}, PositionComponent{CellOf(world, box)});
        Service::AnalyticsService().SendItemAnalytics(ItemsNames::Baffer, 1, Service::UnitService().GetBafferCount(), 1,
                                                      source, ItemTypes::Unit, sourceType, "");
        Record(world, box, {.UnitCount = 1, .UnitLevel = 1, .ItemType = ItemTypes::Unit, .ItemId = ItemsNames::Baffer});
    }
    void LoseReward(World&, Entity, SourceType sourceType, std::string_view source) const override {
        Service::AnalyticsService().SendItemLossAnalytics(
            ItemsNames::Baffer, 1, Service::UnitService().GetBafferCount(), 1, source, ItemTypes::Unit, sourceType, "");
    }

    std::string_view AdPopupHeader() const override { return "UI.PortalBox.TitleBuffer"; }
    std::string AdPopupText() const override { return Locale::GetLocalisedString("UI.PortalBox.DescriptionBuffer"); }
};

class DynamitePortalRewardWrapper final : public BasePortalRewardWrapper {
public:
    void GiveReward(World& world, Entity box, SourceType sourceType, std::string_view source) const override {
        // The level is not rolled beforehand but read at the moment of giving, so it follows the
        // units' progress up to then. The request, the report and the record all use this one
        // value.
        const int level = Service::CreateUnitService().GetMaxUnitLevel();
        world.Create(CreateUnitRequestComponent{}, DynamiteRewardComponent{level, "dynamite"},
                     PositionComponent{CellOf(world, box)});
        Service::AnalyticsService().SendItemAnalytics(ItemsNames::Dinamit, 1, Owned(world), level, source,
                                                      ItemTypes::Bomb, sourceType, "");
        Record(world, box,
               {.UnitCount = 1, .UnitLevel = level, .ItemType = ItemTypes::Bomb, .ItemId = ItemsNames::Dinamit});
    }
    void LoseReward(World& world, Entity box, SourceType sourceType, std::string_view source) const override {
        const auto& record = world.Get<PortalBoxAnalyticsComponent>(box);
        Service::AnalyticsService().SendItemLossAnalytics(ItemsNames::Dinamit, record.UnitCount, Owned(world),
                                                          record.UnitLevel, source, ItemTypes::Bomb, sourceType, "");
    }

private:
    // A bomb that is marked as destroyed can still be in the world, and must not be reported as
    // owned.
    static int Owned(World& world) { return world.Count<BombComponent>(Without<DestroyedComponent>); }
};

// Drops hammers as a single pickup that holds the whole rolled amount.
class HummersPortalRewardWrapper final : public BasePortalRewardWrapper {
public:
    // A roll of zero or less still gives one hammer, so the box is never empty.
    void PrepareReward(const PortalRewardData& reward) override { _hummersCount = std::max(Roll(reward), 1); }
    void GiveReward(World& world, Entity box, SourceType, std::string_view source) const override {
        // The source type is not needed here: the pickup carries the source text for its own
        // report.
        Spill<FieldRewardHammer>(world, box, Data::Configs().GameConfig->EnemyHummerRewardPrefab, _hummersCount,
                                 source);
        Record(world, box, {.Hammers = _hummersCount, .ItemType = ItemTypes::Soft, .ItemId = "hammers"});
    }
    void LoseReward(World&, Entity, SourceType sourceType, std::string_view source) const override {
        Service::AnalyticsService().SendItemLossAnalytics(ItemsNames::Hammers, _hummersCount, source, ItemTypes::Soft,
                                                          sourceType);
    }

    std::string_view AdPopupHeader() const override { return "UI.PortalBox.TitleHammers"; }
    std::string AdPopupText() const override {
        return Locale::GetLocalisedString("UI.PortalBox.DescriptionHammers", _hummersCount.ToString());
    }

private:
    // Kept as a large number because the pickup, the record and the popup text take the amount in
    // this form.
    LargeNumber _hummersCount;
};

// Drops gold worth a multiple of what the buildings earn in a configured time, so the reward grows
// with the player's economy.
class SoftPortalRewardWrapper final : public BasePortalRewardWrapper {
public:
    void PrepareReward(const PortalRewardData& reward) override {
        const float seconds = Data::Configs().PortalConfig->ConfigData.PassiveIncomeTimeBox;
        const LargeNumber income = Service::BuildingIncomeService().GetSoftPassiveIncome(seconds);
        // The roll is a factor and not an amount: an income of 40 for the configured time and a
        // roll of 3 give 120. Without any income the product is 0, and the floor makes it 1.
        _softReward = std::max(income * Roll(reward), LargeNumber(1));
    }
    void GiveReward(World& world, Entity box, SourceType, std::string_view source) const override {
        Spill<FieldRewardGold>(world, box, Data::Configs().GameConfig->EnemyRewardPrefab, _softReward, source);
        Record(world, box, {.Gold = _softReward, .ItemType = ItemTypes::Gold, .ItemId = ItemsNames::Money});
    }
    void LoseReward(World&, Entity, SourceType sourceType, std::string_view source) const override {
        Service::AnalyticsService().SendItemLossAnalytics(ItemsNames::Money, _softReward, source, ItemTypes::Gold,
                                                          sourceType);
    }

    std::string_view AdPopupHeader() const override { return "UI.PortalBox.TitleCoins"; }
    std::string AdPopupText() const override {
        return Locale::GetLocalisedString("UI.PortalBox.DescriptionCoins", _softReward.ToString());
    }

private:
    // Fixed by PrepareReward. Income that changes while the popup is open does not alter what was
    // offered.
    LargeNumber _softReward;
};

} // namespace

// A new reward type needs a branch here, since callers treat null as a reward that cannot be
// given.
std::unique_ptr<BasePortalRewardWrapper> BasePortalRewardWrapper::Create(std::string_view type) {
    if (type == PortalRewardType::Warrior)
        return std::make_unique<WarriorsPortalRewardWrapper>();
    if (type == PortalRewardType::Baffer)
        return std::make_unique<BafferRewardWrapper>();
    if (type == PortalRewardType::Dynamite)
        return std::make_unique<DynamitePortalRewardWrapper>();
    if (type == PortalRewardType::Hammer)
        return std::make_unique<HummersPortalRewardWrapper>();
    if (type == PortalRewardType::Soft)
        return std::make_unique<SoftPortalRewardWrapper>();
    return nullptr;
}

bool BasePortalRewardWrapper::IsAdsReward(const World& world, Entity box) {
    // The box has no group until a reward is assigned to it, and then counts as not for ads. The
    // group as a whole decides, not the single reward that is given.
    const PortalRewardsGroup* group = world.Get<PortalRewardBoxComponent>(box).RewardGroupData;
    return group && group->IsForAds();
}

// Takes the level from the caller, because it serves both the rolled warrior and the missing one
// that PortalSystem gives without any wrapper.
void GiveWarriorFromBox(World& world, Entity box, int level, Publisher::SourceType sourceType,
                        std::string_view source) {
    // The count is read before the request is made, so the new warrior is not yet part of it.
    Service::AnalyticsService().SendItemAnalytics(ItemsNames::Unit, 1, Service::UnitService().GetCurrentWarriorCount(),
                                                  level, source, ItemTypes::Unit, sourceType, "");
    Record(world, box, {.UnitCount = 1, .UnitLevel = level, .ItemType = ItemTypes::Unit, .ItemId = ItemsNames::Unit});
    Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, level, CellOf(world, box));
}

} // namespace Quillmere
