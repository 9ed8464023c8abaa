/*
 * Deals reward groups at random from those that the field has room for. GiveReward tries a pool's
 * own ExtractReward and goes down the fallback chain only on null. A drawn entry leaves its pool:
 * the limited pool keeps its entries in persistent data, while the unlimited one keeps them in
 * memory and refills itself.
 */
#include "game/economy/portal/PortalRewardPools.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/UnitService.h"
#include "game/level/BattleWorld.h"

namespace Quillmere {
namespace {

// Judges a group by its first reward alone, so the group must have one. Types not named here need
// no room.
bool IsRewardsAvailable(const PortalRewardsGroup* group) {
    World& world = BattleWorld();
    const std::string& type = group->Rewards.front().Type;
    if (type == PortalRewardType::Warrior)
        return Service::UnitService().GetCurrentWarriorCount() < RemoteConfigWrapper::MaxUnits();
    if (type == PortalRewardType::Baffer)
        return !world.Any<BafferComponent>() && !world.Any<CageComponent>();
    if (type == PortalRewardType::Dynamite)
        return world.Count<BombComponent>() < RemoteConfigWrapper::MaxDynamite();
    return true;
}

// The place of a random one of the available groups.
std::optional<int> Draw(const std::vector<const PortalRewardsGroup*>& groups,
                        std::optional<std::string_view> excludedId = std::nullopt) {
    // Holds places instead of groups, so that the caller can remove exactly the drawn entry. A
    // group with three copies in the pool is three times as likely as one with a single copy.
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(groups); ++i)
        if (!groups[i]->Rewards.empty() && groups[i]->GroupId != excludedId && IsRewardsAvailable(groups[i]))
            candidates.push_back(i);
    if (candidates.empty())
        return std::nullopt;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

} // namespace

BasePortalRewardPool::BasePortalRewardPool(Kind kind, BasePortalRewardPool* fallbackPool)
    : _fallbackPool(fallbackPool) {
    for (const auto& group : Data::Configs().PortalConfig->GetPortalRewardsByLevel(Data::Meta().CurrentLevel.Value()))
        if (!group.Rewards.empty() && group.IsForAds() == (kind == Kind::Ads))
            LevelGroups.push_back(&group);
}

const PortalRewardsGroup* BasePortalRewardPool::GiveReward() {
    const PortalRewardsGroup* group = ExtractReward();
    return group || !_fallbackPool ? group : _fallbackPool->GiveReward();
}

void LimitedPortalRewardPool::RestorePool() {
    _persistentPool.Clear();
    // A limit of 3 adds three entries, and a limit of 0 adds none, which leaves that group to the
    // unlimited pool.
    for (const PortalRewardsGroup* group : LevelGroups)
        for (int copy = 0; copy < group->PoolLimit; ++copy)
            _persistentPool.Add(*group);
}

const PortalRewardsGroup* LimitedPortalRewardPool::ExtractReward() {
    const std::optional<int> drawn = Draw(_persistentPool.Value());
    if (!drawn)
        return nullptr;
    // Read before the removal, after which this place no longer belongs to the drawn entry.
    const PortalRewardsGroup* group = _persistentPool.Value()[*drawn];
    _persistentPool.RemoveAt(*drawn);
    return group;
}

UnlimitedPortalRewardPool::UnlimitedPortalRewardPool(Kind kind, BasePortalRewardPool* fallbackPool)
    : BasePortalRewardPool(kind, fallbackPool) {
    // Must come before the bag is filled, or limited groups would get into it.
    std::erase_if(LevelGroups, [](const PortalRewardsGroup* group) { return group->PoolLimit != 0; });
    _currentPool = LevelGroups;
}

const PortalRewardsGroup* UnlimitedPortalRewardPool::ExtractReward() {
    // Guarantees that the draw after a refill finds a group, so the value() below cannot fail.
    if (std::ranges::none_of(LevelGroups, IsRewardsAvailable))
        return nullptr;
    // The exclusion matters after an outside RestorePool, when the bag again holds the group that
    // was dealt last.
    std::optional<int> drawn = Draw(_currentPool, _lastUnlimitedRewardId);
    if (!drawn) {
        RestorePool();
        drawn = Draw(_currentPool);
    }
    const std::ptrdiff_t place = drawn.value();
    const PortalRewardsGroup* group = _currentPool[place];
    _currentPool.erase(_currentPool.begin() + place);
    _lastUnlimitedRewardId = group->GroupId;
    return group;
}

} // namespace Quillmere
