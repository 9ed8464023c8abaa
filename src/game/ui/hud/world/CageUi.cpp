/*
 * Puts a claim button over an owned cage and turns a press into a request for a unit on the cage's
 * cell. CageUi merely hosts the subpanel with the button. The press marks the cage as destroyed,
 * and CageUiSystem reads that mark to take the panel down.
 */
#include "game/ui/hud/world/CageUi.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/field/units/UnitService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void CageUiSubpanel::OnInit() {
    Localise("ClaimRewardButtonText", "UI.BufferCage.Button");
    // The id is the building's, so a tutorial that lets one claim through lets both.
    BindButton("ClaimRewardButton", "ClaimBuildingRewardUi_Claim", &CageUiSubpanel::OnClaimRewardButton);
}

void CageUiSubpanel::OnClaimRewardButton() const {
    const auto* place = _cage.TryGet<PositionComponent>();
    // The panel stays up until the system runs, so a second press can still arrive. The mark set
    // by the first one stops it from requesting another unit. A place that was found also proves
    // that World() may be dereferenced.
    if (!place || _cage.Has<DestroyedComponent>())
        return;
    World& world = _cage.World();
    world.Create(CreateUnitRequestComponent{}, BafferRequestFlag{}, *place);
    world.Add<DestroyedComponent>(_cage.Entity());
    Service::AnalyticsService().SendItemAnalytics("buffer", 1, Service::UnitService().GetBafferCount(), 1, "cell",
                                                  "unit", Publisher::SourceType::Free, "");
}

void CageUi::Setup(World& world, Entity entity) {
    CreateSubpanel<CageUiSubpanel>(Subpanels::ClaimCageRewardSubpanel, Element("SubpanelParent"))->Setup(world, entity);
}

void CageUiSystem::Run(World& world) {
    for (auto [entity, cage, panel, look] : world.Filter<CageComponent, CageUiComponent, GameObjectComponent>()) {
        if (world.Has<DestroyedComponent>(entity)) {
            Service::UiManager().DeInitWorldPanel(panel.CageUi);
            // Without this component the cage drops out of the filter, so its panel is taken down
            // once.
            world.Remove<CageUiComponent>(entity);
        } else if (cage.Owned && !panel.CageUi) {
            panel.CageUi = Service::UiManager().ShowWorld<CageUi>(Panels::ClaimCageRewardPanel, *look.GameObject,
                                                                  PanelPlaceOf(world, entity));
            panel.CageUi->Setup(world, entity);
        }
    }
}

} // namespace Quillmere
