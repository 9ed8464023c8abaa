/*
 * Runs the portal from its timer to the paid reward. In each frame it restores the reward pools,
 * advances the timer, opens tapped or self-opening boxes, and then pays those marked as opened.
 * Opening tries a missing warrior first, then an offer, and only then a group from the selector.
 * Payment is a separate step that relies on the group and the opened flag stored on the box, so a
 * box can wait for its ad in between.
 */
#include "game/economy/portal/PortalSystem.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/economy/portal/PortalTimer.h"
#include "game/field/FieldService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/PortalPopups.h"
#include "game/ui/meta/offers/OfferPopup.h"

namespace Quillmere {
namespace {

// The lowest level below the shop's that only one warrior has: no purchase could ever be merged with him.
std::optional<int> GetMissingWarriorLevel(World& world) {
    std::map<int, int> countByLevel;
    for (auto [warrior, attacker, level] : world.Filter<AttackerComponent, LevelComponent>())
        ++countByLevel[level.Level];
    // The map is sorted by level, so the first match is the lowest. With warriors of levels 2, 2,
    // 3 and 5 and a shop level of 4, the result is 3: level 2 has a pair, and 5 is not below the
    // shop.
    for (const auto& [level, count] : countByLevel)
        if (count == 1 && level < Data::Configs().WarriorShopConfig->CurrentWarriorLevel())
            return level;
    return std::nullopt;
}

bool TryActivateOffer() {
    const std::optional<std::string> offer = Service::OffersService().TryActivateOffer();
    if (offer)
        OfferPopup::Announce(*offer);
    return offer.has_value();
}

} // namespace

void PortalSystem::Init(World& world) {
    // Built here and not earlier, because its pools pick their groups by the current level. Run
    // needs it, so Init must come first.
    _rewardSelector.emplace();
    for (auto [entity, portal] : world.Filter<PortalComponent>())
        PortalTimer::Restart(portal);
    // Set only when a level starts, so that loading a game in mid-level keeps the free boxes that
    // are left.
    if (world.Any<NewLevelStartedComponent>())
        Data::Meta().PortalLevelStartFreeBoxCountLeft.Set(RemoteConfigWrapper::PortalLevelStartFreeBoxCount());
}

void PortalSystem::Run(World& world) {
    // Stops everything at once: the pools, the timer, opening and payment.
    if (world.Any<TutorialDisablePortalComponent>())
        return;
    _rewardSelector.value().Update();
    PortalTimer::Update(world);
    // Opening comes before payment, so a box without an ad is paid in the frame in which it opens.
    HandleBoxClicks(world);
    GiveOpenedBoxRewards(world);
}

void PortalSystem::HandleBoxClicks(World& world) {
    if (world.Any<TutorialDisableLootCollectionComponent>() || !world.Any<PortalRewardBoxComponent>())
        return;
    const std::optional<Vector2Int> tapped = _tap.Poll(world);
    for (auto [entity, box, place] : world.Filter<PortalRewardBoxComponent, PositionComponent>()) {
        // Without a tap the optional is empty and equals no position.
        const bool isTapped = place.Position == tapped && !Service::FieldService().IsBlocked(place.Position);
        // A box that waits for its ad already has a group, so another tap does not draw a second
        // reward for it.
        if ((isTapped || world.Has<AutoOpenEntity>(entity)) && !box.RewardGroupData && !box.Opened)
            OpenBox(world, entity);
    }
}

void PortalSystem::OpenBox(World& world, Entity box) {
    EmptyBattle& battle = Data::Battle().Empty;
    // Counted first, since an offer may be waiting for this very box.
    ++battle.BoxCount;
    battle.NeedSave = true;
    // The order matters: an offer is tried only when no warrior was given. Neither case stores a
    // group on the box, so GiveOpenedBoxRewards would pass it over, and it is marked as destroyed
    // here.
    if (TryGiveMissingWarrior(world, box) || TryActivateOffer()) {
        world.Add<DestroyedComponent>(box);
    } else if (!TryAssignReward(world, box)) {
        Log::Error("The portal has no reward for a box");
        --battle.BoxCount;
        // Otherwise the box would be tried again, and fail with an error, in each frame. A tap can
        // still open it.
        world.Remove<AutoOpenEntity>(box);
    }
}

bool PortalSystem::TryGiveMissingWarrior(World& world, Entity box) {
    // After one such gift, a regular box reward has to be paid before the next.
    const std::optional<int> level = _missingWarriorGiven ? std::nullopt : GetMissingWarriorLevel(world);
    if (!level)
        return false;
    Log::Info("Portal reward selected: missing warrior");
    _missingWarriorGiven = true;
    GiveWarriorFromBox(world, box, *level, Publisher::SourceType::Free, ItemsSourcesNames::Portal);
    return true;
}

bool PortalSystem::TryAssignReward(World& world, Entity box) {
    const PortalRewardsGroup* group = _rewardSelector.value().SelectReward(world);
    if (!group || group->Rewards.empty())
        return false;
    std::vector<Handle<BasePortalRewardWrapper>> wrappers;
    for (int i = 0; i < std::ssize(group->Rewards); ++i) {
        if (!wrappers.emplace_back(WrapperOf(*group, i)))
            return false;
        wrappers.back()->PrepareReward(group->Rewards[i]);
    }

    // Written only after all wrappers are found and prepared, so a failure leaves the box as it
    // was.
    auto& contents = world.Get<PortalRewardBoxComponent>(box);
    contents.RewardGroupData = group;
    contents.Opened = !group->IsForAds() || world.Has<AutoOpenEntity>(box);
    if (!contents.Opened) {
        const std::string_view popup =
            wrappers.size() == 1 ? Panels::PortalAdsPopup : Panels::PortalAdsDoubleRewardsPopup;
        Service::UiManager().Show<PortalBoxPopup>(popup)->Setup(world, box, *group, std::move(wrappers));
    }
    return true;
}

void PortalSystem::GiveOpenedBoxRewards(World& world) {
    for (auto [entity, box] : world.Filter<PortalRewardBoxComponent>(Without<DestroyedComponent>)) {
        if (!box.Opened || !box.RewardGroupData)
            continue;
        const PortalRewardsGroup& group = *box.RewardGroupData;
        const PortalRewardData& reward = group.Rewards.at(box.RewardIndex);
        const std::string source = reward.IsForAds ? ItemsSourcesNames::Portal : group.GroupId;
        // The same type and index lead to the wrapper that TryAssignReward prepared, and so to the
        // rolled amount.
        WrapperOf(group, box.RewardIndex)->GiveReward(world, entity, reward.GetSourceType(), source);
        world.Add<DestroyedComponent>(entity);
        _missingWarriorGiven = false;
        Data::Battle().Empty.NeedSave = true;
    }
}

BasePortalRewardWrapper* PortalSystem::WrapperOf(const PortalRewardsGroup& group, int rewardIndex) {
    const std::string& type = group.Rewards[rewardIndex].Type;
    // The index is part of the key so that two rewards of one type in a group keep separate rolls.
    // The map owns the wrappers and reuses them for later boxes.
    auto& wrapper = _rewardWrappers[{type, rewardIndex}];
    if (!wrapper)
        wrapper = BasePortalRewardWrapper::Create(type);
    return wrapper.get();
}

} // namespace Quillmere
