#pragma once

#include "engine/ecs/System.h"
#include "game/ui/hud/buildings/ProduceBuildingUI.h"

namespace Quillmere {

class ActivateBuildingPopup;

// The button of a captured building that still holds its chest.
class ClaimBuildingRewardUi final : public ISubpanelController {
public:
    // Raised in every frame in which the chest is gone.
    Event<> RewardClaimed;

    void SetupWithData(World& world, Entity buildingEntity);
    GameObject& TutorialBox() const { return *Element("TutorialBox"); }

private:
    void OnInit() override;
    void OnUpdate() const;
    void OnClaimRewardButton();

    PanelSubject _building;
    Handle<ActivateBuildingPopup> _popup;
};

// The panel of a captured building: first the claim of its chest, then its production.
class BuildingUI final : public IPanelController {
public:
    void SetupWithData(World& world, Entity entity);

    // Each is empty while it is not shown.
    const Handle<ProduceBuildingUI>& ProduceSubpanel() const { return _produceSubpanel; }
    const Handle<ClaimBuildingRewardUi>& ClaimSubpanel() const { return _claimSubpanel; }

private:
    void OnUpdate();
    void OnRewardClaimed();
    void ShowClaim();
    void ShowProduction();

    PanelSubject _building;
    Handle<ProduceBuildingUI> _produceSubpanel;
    Handle<ClaimBuildingRewardUi> _claimSubpanel;
};

// Gives every building but the towers the panel that suits its owner.
class BuildingUISystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
