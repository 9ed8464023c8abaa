/*
 * Turns field rewards into grants. In each frame Run looks for rewards that were claimed
 * elsewhere, marked for immediate claiming, tapped or stood on, and asks FindRewardCollector how
 * to grant them. It then strips their claim components, plays the flight to the counter, requests
 * an ad where one is due, and calls GiveReward. Rewards without a collector go into _leftInPlace
 * and are passed over from then on.
 */
#include "game/economy/rewards/CollectRewardsSystem.h"

#include "engine/animation/Animator.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/data/Data.h"
#include "game/economy/rewards/RewardCollectors.h"
#include "game/sdk/LumoraService.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/MainScreen.h"

namespace Quillmere {
namespace {

// Any release on its cell counts. The chests of buildings and gates are claimed in their popups instead.
bool IsTapped(World& world, Entity reward, Vector2Int cell) {
    return !world.HasAny<BuildingComponent, GatesComponent>(reward) &&
           !world.Any<TutorialDisableLootCollectionComponent>() &&
           world.Filter<TileTouchComponent>().Any(
               [cell](const TileTouchComponent& touch) { return !touch.TouchStarted && touch.TilePosition == cell; });
}

bool IsPickedUp(World& world, Entity reward) {
    // Without a position a reward can still be granted, but only through Claimed or
    // ClaimImmediateComponent.
    const auto* place = world.TryGet<PositionComponent>(reward);
    return place && (IsTapped(world, reward, place->Position) ||
                     world.Filter<DraggableComponent, PositionComponent>().Any(
                         [&](const PositionComponent& unit) { return unit.Position == place->Position; }));
}

void FlyToCounter(World& world, Entity reward, const RewardCollector& collector) {
    constexpr Vector3 AboveTheGround(0, 0.6f, 0);
    const Handle<MainScreen> mainScreen = MainScreen::Shown();
    const auto* view = world.TryGet<GameObjectComponent>(reward);
    // The flight is decoration: with no target, screen or object it is skipped, and the grant goes
    // ahead without it.
    if (!collector.FlyTarget || !mainScreen || !view || !view->GameObject)
        return;
    const GameObject& object = *view->GameObject;
    const GameObject* content = object.FindChild("Content");
    const auto* animator = object.GetComponentInChildren<Animator>();
    FlyingMoney::FromField(collector.PoolItem, content ? *content : object, (*mainScreen.*collector.FlyTarget)(),
                           animator ? animator->NormalizedTime() : 0, AboveTheGround)
        .StartFly();
}

} // namespace

void CollectRewardsSystem::Run(World& world) {
    for (auto [entity, reward] : world.Filter<FieldRewardComponent>(Without<DestroyedComponent>)) {
        // A reward that was claimed elsewhere does not count as picked up, so it brings no ad
        // request, and no flight unless it is also marked immediate.
        const bool isPickedUp = !reward.Claimed && IsPickedUp(world, entity);
        const bool isImmediate = world.Has<ClaimImmediateComponent>(entity);
        if ((!reward.Claimed && !isPickedUp && !isImmediate) || std::ranges::count(_leftInPlace, entity) > 0)
            continue;
        // Looked up while FieldRewardComponent is still there, since the check of a chest reads
        // it.
        const RewardCollector* collector = FindRewardCollector(world, entity);
        if (!collector) {
            _leftInPlace.push_back(entity);
            reward.Claimed = false;
            world.Remove<ClaimImmediateComponent>(entity);
            continue;
        }
        // Only a mark: the flight and the grant below still read the entity's other components.
        if (reward.DestroyEntityOnClaim)
            world.Add<DestroyedComponent>(entity);
        // Spent before it is granted, so that a failure cannot have it granted again in every frame.
        world.Remove<FieldRewardComponent, ClaimImmediateComponent>(entity);
        Data::Battle().Empty.NeedSave = true;
        if (isPickedUp || isImmediate)
            FlyToCounter(world, entity, *collector);
        if (isPickedUp && !collector->PreventInterstitial) {
            Log::Info("CreateAdsRequest");
            Service::LumoraService().CreateDelayedInterstitialRequest("ad_interstitial_field_object", false);
            Service::LumoraService().TryShowRateUs();
        }
        collector->GiveReward(world, entity);
    }
}

} // namespace Quillmere
