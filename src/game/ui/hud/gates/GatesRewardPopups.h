#pragma once

#include "engine/ecs/Entity.h"
#include "game/ui/framework/BasePopup.h"

#include <span>

namespace Quillmere {

class ChestRewardAppearance;
struct RewardData;

// The base of the two popups that show the chest of gates: to claim, or as a preview with the condition for it. Each
// ends with one GatesRewardPopupClosed, which says whether the reward was claimed.
class GatesRewardPopup : public BasePopup {
public:
    void SetupWithData(Entity gatesEntity, bool canTakeReward);

protected:
    // Binds the claim button, and gives both condition labels their text.
    void BindFrame(std::string_view claimButtonId, std::string_view conditionKey);

private:
    virtual void ShowReward(const RewardData& reward, bool canTakeReward) = 0;
    virtual void OpenChest(const RewardData& reward) const = 0;

    void OnDeInit() override;
    bool ShouldActivateEmptyButton() const override { return !_canTakeReward; }
    void OnClaimButton();

    ActionBind _claimButton;
    Entity _gatesEntity;
    bool _canTakeReward = false;
    bool _claimed = false;
};

// One perk that gates grant for the rest of the level.
class FrontierPerkAppearance final : public ISubpanelController {
public:
    void Setup(std::string_view perkId) const;
};

// The first four of those perks.
class FrontrierPerksAppearance final : public ISubpanelController {
public:
    void Setup(std::span<const std::string> perks) const;

private:
    void OnInit() override;

    std::vector<Handle<FrontierPerkAppearance>> _panels;
};

// For gates behind which the level goes on.
class FrontierGatesRewardPopup final : public GatesRewardPopup {
private:
    void OnInit() override;
    void ShowReward(const RewardData& reward, bool canTakeReward) override;
    void OpenChest(const RewardData& reward) const override;

    Handle<ChestRewardAppearance> _contents;
    Handle<FrontrierPerksAppearance> _perks;
};

// For the last gates of a level.
class FinalGatesRewardPopup final : public GatesRewardPopup {
private:
    void OnInit() override;
    void ShowReward(const RewardData& reward, bool canTakeReward) override;
    void OpenChest(const RewardData& reward) const override;
};

} // namespace Quillmere
