#pragma once

#include "engine/ecs/System.h"
#include "game/economy/CellTap.h"
#include "game/economy/portal/PortalRewardSelector.h"
#include "game/economy/portal/PortalRewardWrappers.h"

#include <map>

namespace Quillmere {

// Runs the portal's timer, and opens the boxes that the player taps. A box gives the first of these that applies: a
// partner for a warrior who has been left behind, an offer, or a reward from the pools. A reward for an ad is offered
// in a popup, which answers by marking the box opened or destroyed.
class PortalSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    void HandleBoxClicks(World& world);
    void OpenBox(World& world, Entity box);
    bool TryGiveMissingWarrior(World& world, Entity box);
    bool TryAssignReward(World& world, Entity box);
    void GiveOpenedBoxRewards(World& world);
    // Null for a reward of an unknown type.
    BasePortalRewardWrapper* WrapperOf(const PortalRewardsGroup& group, int rewardIndex);

    // Two such boxes never follow each other.
    bool _missingWarriorGiven = false;
    CellTap _tap;
    std::map<std::pair<std::string, int>, std::unique_ptr<BasePortalRewardWrapper>> _rewardWrappers;
    std::optional<PortalRewardSelector> _rewardSelector;
};

} // namespace Quillmere
