/*
 * Decides for each box whether the search starts in the ad pools or in the others, and keeps the
 * counters behind that choice. On an ad turn the chain is limited ads, unlimited ads, limited
 * no-ads, unlimited no-ads; on other turns only the last two are asked.
 */
#include "game/economy/portal/PortalRewardSelector.h"

#include "game/components/TutorialComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/services/TimestampService.h"

namespace Quillmere {

using Kind = BasePortalRewardPool::Kind;

// Each pool points to one declared before it, so the order of the members in the class matters.
PortalRewardSelector::PortalRewardSelector()
    : _unlimitedNoAdsPool(Kind::NoAds, nullptr),
      _limitedNoAdsPool(Kind::NoAds, Data::Battle().LimitedPortalPoolNoAds, &_unlimitedNoAdsPool),
      _unlimitedAdsPool(Kind::Ads, &_limitedNoAdsPool),
      _limitedAdsPool(Kind::Ads, Data::Battle().LimitedPortalPoolAds, &_unlimitedAdsPool) {}

void PortalRewardSelector::Update() {
    PlayerPrefsInt& lastUpdate = Data::Battle().LastPortalPoolUpdate;
    const int now = Service::Timestamp().GetUtcSeconds();
    // With a period of 3600 and a last update at 1000, the pools are restored from 4601 on.
    if (static_cast<double>(now) - lastUpdate.Value() <= Data::Configs().PortalConfig->ConfigData.PoolRestorePeriod)
        return;
    _limitedAdsPool.RestorePool();
    _limitedNoAdsPool.RestorePool();
    _unlimitedAdsPool.RestorePool();
    _unlimitedNoAdsPool.RestorePool();
    lastUpdate.Set(now);
    Log::Info("Portal rewards pool updated");
}

const PortalRewardsGroup* PortalRewardSelector::SelectReward(World& world) {
    constexpr std::string_view TutorialRewardId = "portal_warrior_2";
    const bool inTutorial = world.Any<TutorialPortalRewardComponent>();
    const PortalRewardsGroup* group =
        inTutorial ? Data::Configs().PortalConfig->GetRewardById(TutorialRewardId, Data::Meta().CurrentLevel.Value())
                   : GetCurrentReward();
    if (!group)
        return nullptr;
    Log::Info("Portal reward group selected: {}", group->GroupId);

    // With a count of 3, an ad turn sets this to 3; the next three boxes bring it to 0, and the
    // one after them is an ad turn again.
    _rewardsToNextAdsReward =
        _rewardsToNextAdsReward != 0 ? _rewardsToNextAdsReward - 1 : RemoteConfigWrapper::PortalNoAdsRewardsCount();
    PlayerPrefsInt& freeBoxesLeft = Data::Meta().PortalLevelStartFreeBoxCountLeft;
    if (!inTutorial && freeBoxesLeft.Value() > 0) {
        freeBoxesLeft.Set(freeBoxesLeft.Value() - 1);
        // Makes the first box after the free ones an ad turn, wherever the counter stood.
        if (freeBoxesLeft.Value() == 0)
            _rewardsToNextAdsReward = 0;
    }
    return group;
}

const PortalRewardsGroup* PortalRewardSelector::GetCurrentReward() {
    const bool isAdsTurn = _rewardsToNextAdsReward == 0 && Data::Meta().PortalLevelStartFreeBoxCountLeft.Value() == 0;
    return (isAdsTurn ? _limitedAdsPool : _limitedNoAdsPool).GiveReward();
}

} // namespace Quillmere
