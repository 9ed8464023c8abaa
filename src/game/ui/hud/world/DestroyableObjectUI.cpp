/*
 * Shows level, health and time to destroy over whatever can be fought. DestroyableUISystem creates
 * a panel for each entity with a DestroyableUiComponent, keeps it in place and removes it when the
 * entity is destroyed or loses its health. The panel holds five looks, of which SetupAppearance
 * switches on one, and its update changes to the damaged look after the first hit.
 */
#include "game/ui/hud/world/DestroyableObjectUI.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/level/FieldCells.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

Vector3 MiddleOfFootprint(World& world, Entity building) {
    const std::vector<Vector2Int> cells = FieldCells::FootprintOf(world, building);
    if (cells.empty())
        return MiddleOfCell;
    Vector2Int first = cells.front();
    Vector2Int last = first;
    for (const Vector2Int cell : cells) {
        first = glm::min(first, cell);
        last = glm::max(last, cell);
    }
    // Half the bounding box, measured from its lowest corner. Cells from (3,5) to (4,7) span 2 by
    // 3, which gives (1, 1.5). A single cell gives (0.5, 0.5), the same as MiddleOfCell.
    const Vector2 middle = Vector2(last - first + 1) * 0.5f;
    // The grid's y runs along the object's local x and the grid's x along its local z, so the
    // example becomes (1.5, 0, 1).
    return {middle.y, 0, middle.x};
}

Vector3 GetInitialUiPos(World& world, Entity entity) {
    if (world.Has<GatesComponent>(entity))
        return PanelPlaceOf(world, entity) + Vector3(Data::Configs().SceneConfig->TileUnitsSize, 0, 0);
    return world.Has<BuildingComponent>(entity) ? MiddleOfFootprint(world, entity) : MiddleOfCell;
}

void SetupShieldedTilesVisibility(const World& world, Entity entity, GameObject& panel) {
    if (const auto* place = world.TryGet<PositionComponent>(entity); place && Data::Debug().DisableWarriorUi)
        panel.SetActive(!Service::FieldService().IsPointShielded(place->Position));
}

void CreatePanel(World& world, Entity entity, DestroyableUiComponent& bar) {
    // Kept in the component because the system passes it to FloatAbove in every run without
    // working it out again.
    bar.ZeroLocalPosition = GetInitialUiPos(world, entity);
    bar.Ui = Service::UiManager().ShowWorld<DestroyableObjectUI>(
        Panels::DestroyableObjectsUI, *world.Get<GameObjectComponent>(entity).GameObject, bar.ZeroLocalPosition);
    bar.Ui->Setup(world, entity);
    SetupShieldedTilesVisibility(world, entity, bar.Ui->Object());
}

} // namespace

void DestroyableObjectUI::OnInit() {
    _enemyNotDamaged = Bind("EnemyNonDamaged");
    _enemyDamaged = Bind("EnemyDamaged");
    _buildingNotDamaged = Bind("BuildingNonDamaged");
    _buildingDamaged = Bind("BuildingDamaged");
    _gates = Bind("Gates");
    Service::Timer().AddUpdateListener({this, &DestroyableObjectUI::OnUpdate});
}

void DestroyableObjectUI::Setup(World& world, Entity entity) {
    _subject = {world, entity};
    SetupAppearance();
}

void DestroyableObjectUI::SetupAppearance() {
    // This also runs at the first hit, when another look is still on, so all of them go off before
    // the HealthDisplay constructor switches one on.
    for (const auto* look : {&_enemyNotDamaged, &_enemyDamaged, &_buildingNotDamaged, &_buildingDamaged, &_gates})
        look->SetActive(false);
    _isDamagedState = HealthDisplay::IsDamaged(_subject);
    if (_subject.Has<BuildingComponent>()) {
        _display = HealthDisplay(_isDamagedState ? _buildingDamaged : _buildingNotDamaged);
    } else if (_subject.Has<GatesComponent>()) {
        _display = HealthDisplay(_gates);
        // Gates have a single look. Counting them as damaged from the start makes OnUpdate show
        // their health and time before any hit.
        _isDamagedState = true;
    } else {
        _display = HealthDisplay(_isDamagedState ? _enemyDamaged : _enemyNotDamaged);
    }
    _display.ShowLevel(_subject);
}

void DestroyableObjectUI::OnUpdate() {
    if (!Object().IsActiveInHierarchy())
        return;
    // A damaged look got its level from SetupAppearance and isn't refreshed here. Gates need the
    // exception because their flag is set from the start.
    if (!_isDamagedState || _subject.Has<GatesComponent>())
        _display.ShowLevel(_subject);
    // SetupAppearance sets the flag, so the block below fills the new look in the same update.
    // Damage taken while the panel was inactive is noticed here once it is active again.
    if (!_isDamagedState && HealthDisplay::IsDamaged(_subject))
        SetupAppearance();
    if (_isDamagedState) {
        _display.ShowHealth(_subject);
        _display.ShowTimeLeft(_subject);
    }
}

void DestroyableUISystem::Run(World& world) {
    const bool isMageDying = world.Any<EnemyMageComponent, DestroyedComponent>();
    for (auto [entity, bar] : world.Filter<DestroyableUiComponent>()) {
        if (!world.Has<HealthComponent>(entity) || world.Has<DestroyedComponent>(entity)) {
            Service::UiManager().DeInitWorldPanel(bar.Ui);
            world.Remove<DestroyableUiComponent>(entity);
            continue;
        }
        if (!bar.Ui)
            CreatePanel(world, entity, bar);
        else if (isMageDying)
            SetupShieldedTilesVisibility(world, entity, bar.Ui->Object());
        // A panel created just above is placed in the same run, so it doesn't wait a frame for its
        // height and direction.
        FloatAbove(bar.Ui->Object(), bar.ZeroLocalPosition);
    }
}

} // namespace Quillmere
