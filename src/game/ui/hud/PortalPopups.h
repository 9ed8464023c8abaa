#pragma once

#include "engine/ecs/World.h"
#include "game/config/PortalConfig.h"
#include "game/economy/portal/PortalRewardWrappers.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/BasePopup.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

class BasePortalRewardWrapper;
struct PortalRewardData;
struct PortalRewardsGroup;

// Offers what a portal box holds for a price. It never gives a reward itself: paying marks the box opened, for the
// PortalSystem to empty, and closing it unpaid loses the box.
class PortalBoxPopup : public BasePopup {
public:
    // One for each reward of the box's group.
    using Wrappers = std::vector<Handle<BasePortalRewardWrapper>>;

    void Setup(World& world, Entity box, const PortalRewardsGroup& group, Wrappers wrappers);

protected:
    void CloseButtonOnTriggered() override;
    void Open(int rewardIndex);

    const PortalRewardsGroup* _group = nullptr;
    Wrappers _portalRewardWrappers;

private:
    virtual void SetupAppearance() = 0;

    Handle<World> _world;
    Entity _boxEntity;
};

// One reward, for an ad.
class PortalAdsRewardPopup final : public PortalBoxPopup {
private:
    void SetupAppearance() override;
};

// A choice of rewards, each with a price of its own.
class PortalAdsDoubleRewardsPopup final : public PortalBoxPopup {
private:
    void SetupAppearance() override;
    void CloseButtonOnTriggered() override;
    void OnRewardApplied(const PortalRewardData& reward);
    void ReportOffer(std::string_view eventName) const;

    // Null in a group that is for ads throughout.
    const PortalRewardData* _noAdsRewardData = nullptr;
};

// One reward of that choice, with the button that pays for it.
class PortalRewardCell final : public ISubpanelController {
public:
    Event<const PortalRewardData&> EventRewardApplied;

    void SetupAppearance(const PortalRewardData& data, const BasePortalRewardWrapper& wrapper,
                         std::string_view adPlacement);

private:
    void CreatePayButton(const PortalRewardData& data, std::string_view adPlacement);
};

} // namespace Quillmere
