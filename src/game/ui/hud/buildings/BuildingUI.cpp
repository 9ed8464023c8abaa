/*
 * Keeps a world panel over each building that has no TowerComponent, and changes it when the
 * building becomes owned. The system runs over the buildings and creates a panel only where the
 * matching handle is empty. An owned building gets BuildingUI, which looks at the building on each
 * timer update: a FieldRewardComponent brings up the claim subpanel, and its absence brings up
 * production. The claim subpanel watches the same component and raises an event once it is gone,
 * upon which BuildingUI swaps the two.
 */
#include "game/ui/hud/buildings/BuildingUI.h"

#include "game/components/BuildingComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/ActivateBuildingPopup.h"
#include "game/ui/hud/buildings/LockedBuildingUi.h"

namespace Quillmere {

void ClaimBuildingRewardUi::OnInit() {
    Localise("ClaimRewardButtonText", "UI.Main.Button.ClaimReward");
    BindButton("ClaimRewardButton", "ClaimBuildingRewardUi_Claim", &ClaimBuildingRewardUi::OnClaimRewardButton);
}

void ClaimBuildingRewardUi::SetupWithData(World& world, Entity buildingEntity) {
    _building = {world, buildingEntity};
    Service::Timer().AddUpdateListener({this, &ClaimBuildingRewardUi::OnUpdate});
}

void ClaimBuildingRewardUi::OnUpdate() const {
    // The claim is noticed by polling, so it makes no difference who removes the component.
    if (!_building.Has<FieldRewardComponent>())
        RewardClaimed.Raise();
}

void ClaimBuildingRewardUi::OnClaimRewardButton() {
    // A press does nothing while the popup handle is set, which keeps a second popup from opening
    // over the first, or once the reward is gone.
    if (_popup || !_building.Has<FieldRewardComponent>())
        return;
    _popup = Service::UiManager().Show<ActivateBuildingPopup>(Panels::ActivateBuildingPopup);
    _popup->Setup(_building.Entity(), true);
}

void BuildingUI::SetupWithData(World& world, Entity entity) {
    _building = {world, entity};
    Service::Timer().AddUpdateListener({this, &BuildingUI::OnUpdate});
}

void BuildingUI::OnUpdate() {
    if (_building.Has<FieldRewardComponent>())
        ShowClaim();
    else
        ShowProduction();
}

void BuildingUI::ShowClaim() {
    // OnUpdate calls this again and again while the reward lasts; the handle makes sure that one
    // subpanel is created and subscribed to once.
    if (_claimSubpanel)
        return;
    _claimSubpanel =
        CreateSubpanel<ClaimBuildingRewardUi>(Subpanels::ClaimBuildingRewardSubpanel, Element("SubpanelParent"));
    _claimSubpanel->SetupWithData(_building.World(), _building.Entity());
    _claimSubpanel->RewardClaimed += {this, &BuildingUI::OnRewardClaimed};
}

void BuildingUI::ShowProduction() {
    // Both components are needed before production can be shown. If either is still absent,
    // nothing is created and a later OnUpdate tries again.
    if (_produceSubpanel || !_building.Has<CanProduceComponent, BuildingProduceComponent>())
        return;
    _produceSubpanel = CreateSubpanel<ProduceBuildingUI>(Subpanels::ProduceBuildingSubpanel, Element("SubpanelParent"));
    _produceSubpanel->SetupWithData(_building.World(), _building.Entity());
}

void BuildingUI::OnRewardClaimed() {
    // Both subpanels hang under SubpanelParent, so the claim is taken down before production is
    // put up.
    DeInitSubpanel(_claimSubpanel);
    ShowProduction();
}

void BuildingUISystem::Run(World& world) {
    UiManager& ui = Service::UiManager();
    for (auto [entity, building, panels, look] :
         world.Filter<BuildingComponent, BuildingUIComponent, GameObjectComponent>(Without<TowerComponent>)) {
        if (building.Owned && !panels.OwnedBuildingUi) {
            ui.DeInitWorldPanel(panels.LockedBuildingUi);
            panels.OwnedBuildingUi = ui.ShowWorld<BuildingUI>(Panels::ProduceBuildingUIVertical, *look.GameObject,
                                                              PanelPlaceOf(world, entity));
            panels.OwnedBuildingUi->SetupWithData(world, entity);
        } else if (!building.Owned && !panels.LockedBuildingUi) {
            panels.LockedBuildingUi =
                ui.ShowWorld<LockedBuildingUi>(Panels::LockedBuildingUi, *look.GameObject, PanelPlaceOf(world, entity));
            panels.LockedBuildingUi->Setup(world, entity);
        }
    }
}

} // namespace Quillmere
