/*
 * Shows a building that is not yet owned: its icon, its level and, once it is damaged, its health
 * and remaining time. LockedBuildingUi only creates the subpanel and passes the building on. The
 * subpanel picks one of two looks, binds its HealthDisplay to it, and checks on each timer update
 * whether the look has to change. Pressing the icon opens the chest popup as a preview.
 */
#include "game/ui/hud/buildings/LockedBuildingUi.h"

#include "game/components/IdentityComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/IconConfigs.h"
#include "game/data/Data.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/ActivateBuildingPopup.h"

namespace Quillmere {

std::string_view BuildingIconOf(std::string_view id) {
    // An id without building data gets the icon registered as "default".
    const BuildingConfigData* data = Data::Configs().BuildingConfig->GetBuildingData(id);
    return Data::Configs().BuildingsVisualConfig->GetBuildingIconWithId(data ? data->VisualId : "default");
}

void LockedUiSubPanel::OnInit() {
    _buildingNotDamaged = Bind("BuildingNonDamaged");
    _buildingDamaged = Bind("BuildingDamaged");
    BindButton("IconButton", "LockedBuilding_CardButton", &LockedUiSubPanel::OnIconButton);
    Service::Timer().AddUpdateListener({this, &LockedUiSubPanel::OnUpdate});
}

void LockedUiSubPanel::Setup(World& world, Entity entity) {
    _building = {world, entity};
    SetupText();
    Bind<ImageBind>("Icon").SetSprite(BuildingIconOf(world.Get<IdComponent>(entity).Id));
}

void LockedUiSubPanel::SetupText() {
    // Both looks are hidden first, so the one from before a change cannot stay visible beside the
    // new one.
    _buildingNotDamaged.SetActive(false);
    _buildingDamaged.SetActive(false);
    _isDamagedState = HealthDisplay::IsDamaged(_building);
    _display = HealthDisplay(_isDamagedState ? _buildingDamaged : _buildingNotDamaged);
    _display.ShowLevel(_building);
}

void LockedUiSubPanel::OnUpdate() {
    if (!Object().IsActiveInHierarchy())
        return;
    // The change goes one way: after the damaged look is chosen, damage is no longer tested here,
    // and the display is not rebuilt on each update.
    if (!_isDamagedState && HealthDisplay::IsDamaged(_building))
        SetupText();
    if (_isDamagedState) {
        _display.ShowHealth(_building);
        _display.ShowTimeLeft(_building);
    }
}

void LockedUiSubPanel::OnIconButton() const {
    // False opens the popup with its close button in place of the claim.
    if (Data::Battle().UiButtons.Allows("BuildingUISystem_Building"))
        Service::UiManager()
            .Show<ActivateBuildingPopup>(Panels::ActivateBuildingPopup)
            ->Setup(_building.Entity(), false);
}

void LockedBuildingUi::Setup(World& world, Entity buildingEntity) {
    CreateSubpanel<LockedUiSubPanel>(Subpanels::LockedBuildingUi, Element("SubpanelParent"))
        ->Setup(world, buildingEntity);
}

} // namespace Quillmere
