#pragma once

#include "engine/ecs/System.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

class GatesRewardPopup;

// The button of broken gates. It brings them down, or says what is still to be done first; once they have fallen it
// keeps their reward popup open until the reward is claimed.
class ClaimGatesRewardSubpanel final : public ISubpanelController {
public:
    // Raised in every frame in which the chest is gone.
    Event<> RewardClaimed;

    void SetupWithData(Entity gatesEntity, bool isFinalGates);

    // Where tutorials point, from below and from above.
    GameObject& TutorialBoxTransform() const { return *Element("TutorialBox"); }
    GameObject& TutorialBoxTopTransform() const { return *Element("TutorialBoxTop"); }

private:
    void OnUpdate();
    void OnClaimRewardButton();
    void ShowRewardPopup(bool canTakeReward);

    ActionBind _claimRewardButton;
    PanelSubject _gates;
    Handle<GatesRewardPopup> _popup;
};

// The panel over broken gates. It moves them on to their last stages when their reward is claimed, and then ends.
class GatesUI final : public IPanelController {
public:
    void SetupWithData(World& world, Entity entity, bool isFinalGates);
    const Handle<ClaimGatesRewardSubpanel>& RewardSubpanel() const { return _claimSubpanel; }

private:
    void OnDeInit() override;
    void OnRewardPopupClosed(const GatesRewardPopupClosed& event);

    PanelSubject _gates;
    Handle<ClaimGatesRewardSubpanel> _claimSubpanel;
};

// A tap on gates that still stand previews their reward.
class GatesUiSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
