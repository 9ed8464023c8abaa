#pragma once

#include "game/config/PortalConfig.h"
#include "game/data/PlayerPrefsValue.h"

#include <string>
#include <vector>

namespace Quillmere {

// Deals the current level's reward groups of one kind: those for an ad, or the others. A group whose reward has no
// room on the field right now is passed over.
class BasePortalRewardPool {
public:
    enum class Kind { Ads, NoAds };

    virtual ~BasePortalRewardPool() = default;
    virtual void RestorePool() = 0;
    // From this pool or, when it has nothing to give, from its fallbacks. Null when none has.
    const PortalRewardsGroup* GiveReward();

protected:
    using Groups = std::vector<const PortalRewardsGroup*>;

    BasePortalRewardPool(Kind kind, BasePortalRewardPool* fallbackPool);
    // Null when nothing is available.
    virtual const PortalRewardsGroup* ExtractReward() = 0;

    // All of the level's groups of this pool's kind.
    Groups LevelGroups;

private:
    BasePortalRewardPool* _fallbackPool;
};

// Holds each group as often as its limit says, until it is restored. What is left survives a restart.
class LimitedPortalRewardPool final : public BasePortalRewardPool {
public:
    LimitedPortalRewardPool(Kind kind, PlayerPrefsPortalPool& persistentPool, BasePortalRewardPool* fallbackPool)
        : BasePortalRewardPool(kind, fallbackPool), _persistentPool(persistentPool) {}

    void RestorePool() override;

private:
    const PortalRewardsGroup* ExtractReward() override;

    PlayerPrefsPortalPool& _persistentPool;
};

// A bag of the groups without a limit: it deals one of each before any comes again.
class UnlimitedPortalRewardPool final : public BasePortalRewardPool {
public:
    UnlimitedPortalRewardPool(Kind kind, BasePortalRewardPool* fallbackPool);

    void RestorePool() override { _currentPool = LevelGroups; }

private:
    const PortalRewardsGroup* ExtractReward() override;

    Groups _currentPool;
    std::string _lastUnlimitedRewardId;
};

} // namespace Quillmere
