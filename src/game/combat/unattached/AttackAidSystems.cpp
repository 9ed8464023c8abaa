/*
 * Holds three attack aids that do not depend on one another. The first gives gates health when the
 * buildings before them are captured, and the second draws the attack pattern of a carried unit at
 * the finger. The third works by taps: a warrior's SelectTargetUiComponent holds his target cells,
 * their markers and a timer, and a tap on such a cell turns it into an attack request entity.
 * Whoever removes that component must return its markers to the pool first.
 */
#include "game/combat/unattached/AttackAidSystems.h"

#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GatesConfig.h"
#include "game/config/UnitType.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/field/drag/Places.h"
#include "game/level/FieldCells.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {
namespace {

constexpr float MarkerLift = 0.1f;
constexpr float DisappearTimeout = 5;

// Returns a reference into the unit's component, so it must be used before that component changes.
// A unit that is no shapeshifter needs an AttackAreaComponent.
const std::vector<Vector2Int>& MaskFrom(World& world, Entity unit, Vector2Int cell) {
    const auto* forms = world.TryGet<ShapeshifterComponent>(unit);
    if (!forms)
        return world.Get<AttackAreaComponent>(unit).AttackMask;
    // A building alone is not enough for the tower pattern: there must also be a place for a
    // shapeshifter on that cell.
    const bool isOverBuilding =
        Service::FieldService().IsBuildingAtPosition(cell) && Places::Exists(world, cell, UnitType::Shapeshifter);
    return isOverBuilding ? forms->TowerAttackMask : forms->GroundAttackMask;
}

// The warrior must have the component. Its list holds the handles needed to return the markers, so
// it is removed last.
void HideAttacksHighlight(World& world, Entity warrior) {
    for (const Handle<GameObject>& marker : world.Get<SelectTargetUiComponent>(warrior).GameObjects)
        ReturnToPool(marker);
    world.Remove<SelectTargetUiComponent>(warrior);
}

// Works as a switch: a second tap on the same warrior hides his targets, and a tap on another
// hides those shown before, so one warrior at a time has markers.
void HandleWarriorClick(World& world, Entity warrior, Vector2Int cell) {
    if (world.Has<SelectTargetUiComponent>(warrior)) {
        Log::Info("Hide attack targets");
        return HideAttacksHighlight(world, warrior);
    }
    for (const Entity other : world.Filter<SelectTargetUiComponent>().Entities())
        HideAttacksHighlight(world, other);

    SelectTargetUiComponent shown;
    for (const Vector2Int offset : world.Get<AttackAreaComponent>(warrior).AttackMask) {
        // Only the first occupant is asked for health. From cell {4, 2}, offset {1, 0} marks {5,
        // 2} if that cell is on the field and its first occupant has health.
        const auto occupants = Places::OccupantsOf(world, cell + offset);
        if (!Service::FieldService().IsOnField(cell + offset) || occupants.empty() ||
            !world.Has<HealthComponent>(occupants.front()))
            continue;
        shown.PossibleTargets.push_back(cell + offset);
        shown.GameObjects.emplace_back(
            Service::Pool().SpawnObject(PoolItemType::FieldHighlight, FieldCells::CentreOf(cell + offset, MarkerLift)));
    }
    // Without a target no component is added, so the next tap searches again and does not count as
    // hiding.
    if (!shown.PossibleTargets.empty())
        world.Add(warrior, std::move(shown));
}

// Matches the tapped cell, not the entity, against the shown targets. A tap on a cell that is not
// among them changes nothing.
void HandleTargetClick(World& world, Entity target, Vector2Int cell) {
    for (auto [warrior, shown] : world.Filter<SelectTargetUiComponent>()) {
        if (std::ranges::count(shown.PossibleTargets, cell) == 0)
            continue;
        HideAttacksHighlight(world, warrior);
        world.Create(DragPriorityAttackComponent{.TargetEntity = target, .AttackerEntity = warrior});
    }
}

} // namespace

void ActivateGatesAttackSystem::Run(World& world) {
    // Gates that have health drop out of this filter, so their health is set once and damage is
    // not undone.
    for (auto [gates, state, place] : world.Filter<GatesComponent, PositionComponent>(
             Without<HealthComponent, DefeatedComponent, DestroyedComponent>)) {
        const auto holdsOut = [row = place.Position.x](const BuildingComponent& building, const PositionComponent& at) {
            // Only buildings strictly before the gates hold them back: for gates at row 10, row 9
            // counts and row 10 does not.
            return !building.Owned && at.Position.x < row;
        };
        if (world.Filter<BuildingComponent, CanProduceComponent, PositionComponent>().Any(holdsOut))
            continue;
        const LargeNumber health = Data::Configs().GatesConfig->GetGatesHealth(world.Get<LevelComponent>(gates).Level);
        world.Add(gates, HealthComponent{health, health});
        world.GetOrAdd<DestroyableUiComponent>(gates);
        world.GetOrAdd<DebugUiComponent>(gates);
    }
}

void HighlightAttackSystem::Run(World& world) {
    const auto* finger = world.TryGetFirst<DragTouchComponent>();
    const Entity unit = world.First<AttackAreaComponent, DragStartComponent>(Without<DragEndComponent>);
    // Leaves before EndPass, so the marker pass is not closed while a carried unit has no finger
    // position. With no unit at all the run goes on with an empty mask and closes an empty pass.
    if (unit && !finger)
        return;
    const auto* strengths = world.TryGet<DamageModifiersComponent>(unit);
    const auto mask = unit ? std::span(MaskFrom(world, unit, finger->TilePosition)) : std::span<const Vector2Int>();
    // Counts by index because strength i belongs to offset i, so cells off the field are passed
    // over without moving the strengths along.
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const Vector2Int cell = finger->TilePosition + mask[i];
        GameObject* marker = Service::FieldService().IsOnField(cell)
                                 ? _highlights.Place(FieldCells::CentreOf(cell, MarkerLift))
                                 : nullptr;
        if (Model* model = marker ? marker->GetComponentInChildren<Model>() : nullptr)
            model->Tint = {0, strengths ? strengths->Modifiers.at(i) : 1, 0, 0.5f};
    }
    _highlights.EndPass();
}

void SelectAttackTargetUiSystem::Run(World& world) {
    for (auto [entity, touch] : world.Filter<TileTouchComponent>()) {
        if (!touch.IsClick)
            continue;
        for (const Entity occupant : Places::OccupantsOf(world, touch.TilePosition)) {
            // Attackers are tested first, so an occupant that also has health is treated as a
            // warrior and not as a target.
            if (world.Has<AttackerComponent>(occupant))
                HandleWarriorClick(world, occupant, touch.TilePosition);
            else if (world.Has<HealthComponent>(occupant))
                HandleTargetClick(world, occupant, touch.TilePosition);
        }
    }
    for (auto [warrior, shown] : world.Filter<SelectTargetUiComponent>()) {
        // Targets shown by a tap in this run are aged by this frame already. They go when the
        // timer passes DisappearTimeout.
        shown.DisappearTimer += Time::Delta();
        if (shown.DisappearTimer > DisappearTimeout)
            HideAttacksHighlight(world, warrior);
    }
}

} // namespace Quillmere
