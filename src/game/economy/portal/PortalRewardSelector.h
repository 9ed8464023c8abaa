#pragma once

#include "engine/ecs/World.h"
#include "game/economy/portal/PortalRewardPools.h"

namespace Quillmere {

// Chooses what a portal box holds. The first boxes of a level are free; after them, every few boxes the search starts
// among the rewards for an ad. Limited rewards always come before unlimited ones.
class PortalRewardSelector {
public:
    PortalRewardSelector();
    PortalRewardSelector(const PortalRewardSelector&) = delete;
    PortalRewardSelector& operator=(const PortalRewardSelector&) = delete;

    // Restores the pools when their period has passed.
    void Update();
    // Null, with nothing counted, when there is nothing to give.
    const PortalRewardsGroup* SelectReward(World& world);

private:
    const PortalRewardsGroup* GetCurrentReward();

    int _rewardsToNextAdsReward = 0;
    UnlimitedPortalRewardPool _unlimitedNoAdsPool;
    LimitedPortalRewardPool _limitedNoAdsPool;
    UnlimitedPortalRewardPool _unlimitedAdsPool;
    LimitedPortalRewardPool _limitedAdsPool;
};

} // namespace Quillmere
