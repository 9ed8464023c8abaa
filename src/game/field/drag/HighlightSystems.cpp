/*
 * Keeps the field's highlight marks, which are entities of their own with a type and a cell. Three
 * systems create, move or end marks as the drag goes on; HighlightSystem then gives a new mark its
 * pooled object, puts the object in place and clears up ended marks. Ending means adding
 * DestroyedComponent, so HighlightSystem must run before CleanupDestroyedSystem, which would
 * delete the mark without returning its object to the pool.
 */
#include "game/field/drag/HighlightSystems.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/field/drag/Places.h"
#include "game/field/merge/MergeService.h"
#include "game/level/FieldCells.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {
namespace {

auto LiveMarks(World& world) {
    // An ended mark no longer counts, so a new one can be made on the same cell before the old one
    // is cleared up.
    return world.Filter<HighlightTileComponent, PositionComponent>(Without<DestroyedComponent>);
}

// Marks a cell, unless it has such a mark already.
void Mark(World& world, HighlightType type, Vector2Int cell, float height) {
    const bool isMarked = LiveMarks(world).Any([&](const HighlightTileComponent& mark, const PositionComponent& place) {
        return mark.HighlightType == type && place.Position == cell;
    });
    if (!isMarked)
        world.Create(HighlightTileComponent{type}, PositionComponent{cell}, HeightComponent{height});
}

// Moves the one mark of that type.
void MoveMark(World& world, HighlightType type, Vector2Int cell) {
    const float height = Service::FieldService().GetTileHeight(cell);
    for (auto [entity, mark, place] : LiveMarks(world)) {
        if (mark.HighlightType == type) {
            place.Position = cell;
            world.Set(entity, HeightComponent{height});
        }
    }
    // Creates a mark only when the loop found none to move, since a moved one now stands on this
    // cell.
    Mark(world, type, cell, height);
}

void EndMarks(World& world, HighlightType type) {
    for (auto [entity, mark, place] : LiveMarks(world))
        if (mark.HighlightType == type)
            world.Add<DestroyedComponent>(entity);
}

// The unit with these components that is in the hand right now, if any.
template <class... Kind>
Entity Held(World& world) {
    // The end component is ruled out because a unit just let go still has its DragStartComponent.
    return world.First<DragStartComponent, Kind...>(Without<DragEndComponent>);
}

bool IsFreeTower(World& world, Vector2Int cell, Entity dragged) {
    const auto occupants = Places::OccupantsOf(world, cell);
    // The dragged unit is not counted among the attackers, so the tower it was lifted from stays
    // free for it.
    return std::ranges::any_of(occupants, [&](Entity it) { return world.Has<BuildingComponent>(it); }) &&
           std::ranges::none_of(occupants,
                                [&](Entity it) { return it != dragged && world.Has<AttackerComponent>(it); });
}

std::string_view GetPoolItemForHighlight(HighlightType type) {
    switch (type) {
    case HighlightType::UnitPlace:
        return PoolItemType::DragUnitPlaceHighlight;
    case HighlightType::ArcherPlace:
        return PoolItemType::ArcherPlaceHighlight;
    case HighlightType::PossibleMerge:
        return PoolItemType::MergeHighlight;
    case HighlightType::BombPlace:
        return PoolItemType::BombTargetHighlight;
    case HighlightType::TutorialHighlight:
        return PoolItemType::FieldHighlightTutorial;
    default:
        Log::Error("Unknown highlight type");
        return {};
    }
}

// Only a mark that is shown already displaces another.
void RemoveDuplicates(World& world) {
    // Two marks without an object leave each other alone. As this runs before the spawning, no
    // pooled object is taken for a mark that is about to go.
    for (auto [entity, fresh, freshPlace] : LiveMarks(world))
        for (auto [other, shown, shownPlace] : LiveMarks(world))
            if (!fresh.HighlightInstance && shown.HighlightInstance && shown.HighlightType == fresh.HighlightType &&
                shownPlace.Position == freshPlace.Position)
                world.Add<DestroyedComponent>(entity);
}

} // namespace

// While a tutorial holds the landing-cell and merge marks off, these two systems leave every mark as it is, even
// through a drop; what is left on the field goes at the next drop after that.
void HighlightDragPlaceSystem::Run(World& world) {
    if (world.Any<TutorialDisableFieldHighlightsComponent>())
        return;
    // The landing cell changes only with the finger, and so does its mark.
    if (world.Any<DragTouchComponent>())
        for (auto [dragged, drag, landing] :
             world.Filter<DragStartComponent, LastAvailableTileComponent>(Without<BafferComponent, DragEndComponent>))
            MoveMark(world, world.Has<BombComponent>(dragged) ? HighlightType::BombPlace : HighlightType::UnitPlace,
                     landing.TilePosition);
    if (world.Any<AttackAreaComponent, DragEndComponent>()) {
        EndMarks(world, HighlightType::UnitPlace);
        EndMarks(world, HighlightType::BombPlace);
    }
}

void HighlightMergeSystem::Run(World& world) {
    if (world.Any<TutorialDisableFieldHighlightsComponent>())
        return;
    const FieldService& field = Service::FieldService();
    // This repeats while the warrior is held, but Mark skips cells that are marked already. Units
    // with a DragStartComponent are left out, so the held one is not offered itself.
    if (const Entity dragged = Held<AttackerComponent, MergeableComponent>(world))
        for (auto [warrior, attacker, place] :
             world.Filter<AttackerComponent, PositionComponent>(Without<DragStartComponent>))
            if (!field.IsPointBlockedByTutorial(place.Position) &&
                Service::MergeService().CanMerge(world, dragged, warrior))
                Mark(world, HighlightType::PossibleMerge, place.Position, field.GetTileHeight(place.Position));
    if (world.Any<AttackerComponent, DragEndComponent>())
        EndMarks(world, HighlightType::PossibleMerge);
}

// The tower-place marks go only when a unit that may stand on a tower is let go.
void HighlightArcherPlacesSystem::Run(World& world) {
    if (const Entity dragged = Held<CanPlaceOnBuildingsComponent>(world)) {
        const UnitType type = world.Get<UnitTypeComponent>(dragged).UnitType;
        // The place must be meant for the held unit's type and its tower free of other attackers.
        // The mark takes its height from the place itself, so it lies on top of the tower.
        for (auto [entity, place] : world.Filter<UnitPlaceComponent>())
            if (place.PossibleUnitType == type && IsFreeTower(world, place.Position, dragged) &&
                !Service::FieldService().IsPointBlockedByTutorial(place.Position))
                Mark(world, HighlightType::ArcherPlace, place.Position, place.Height);
    }
    if (world.Any<CanPlaceOnBuildingsComponent, DragEndComponent>())
        EndMarks(world, HighlightType::ArcherPlace);
}

void HighlightSystem::Run(World& world) {
    RemoveDuplicates(world);
    for (auto [entity, mark, place] : LiveMarks(world)) {
        // A mark whose spawn gave no object is kept and tried again in the next run.
        if (!mark.HighlightInstance)
            if (GameObject* object = Service::Pool().SpawnObject(GetPoolItemForHighlight(mark.HighlightType)))
                mark.HighlightInstance = object->GetComponent<IPoolItem>();
        const auto* lift = world.TryGet<HeightComponent>(entity);
        // Set on each run, which is how a mark moved by MoveMark takes its object along. A mark
        // without a height lies at 0.
        if (mark.HighlightInstance)
            mark.HighlightInstance->Object().SetPosition(FieldCells::CentreOf(place.Position, lift ? lift->Height : 0));
    }
    // This includes the duplicates just tagged. The mark holds the pointer to its object, so the
    // object goes back before the entity is destroyed.
    for (auto [entity, mark] : world.Filter<HighlightTileComponent, DestroyedComponent>()) {
        if (mark.HighlightInstance)
            mark.HighlightInstance->ReturnToPool();
        world.Destroy(entity);
    }
}

} // namespace Quillmere
