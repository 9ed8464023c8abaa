/*
 * Rebuilds the princess markers in each run: every cell to be marked is passed to Place, and
 * EndPass closes the pass even when there was none. One system marks the lifted warriors, the
 * other the landing cell and the pattern of one princess. Neither changes a component, so what
 * they show follows from the world as they find it.
 */
#include "game/combat/princess/BafferHighlightSystems.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/field/FieldService.h"
#include "game/field/drag/Places.h"
#include "game/level/FieldCells.h"

namespace Quillmere {
namespace {

// Raises the pattern marks above the tile's top, where the landing marker lies.
constexpr float PatternMarkerLift = 0.15f;

Vector3 TopOf(Vector2Int cell, float lift = 0) {
    return FieldCells::CentreOf(cell, Service::FieldService().GetTileHeight(cell) + lift);
}

// Asks the mages themselves: the first of two mages to go takes every shield off a cell that both protect.
bool IsMagPositionBlocked(World& world, Vector2Int cell) {
    return world.Filter<EnemyMageComponent>().Any(
        [cell](const EnemyMageComponent& mage) { return std::ranges::count(mage.ShieldedTiles, cell) > 0; });
}

// Accepts an empty cell without a mage's shield, a lone warrior, owned tower or princess, or a
// warrior together with an owned tower. The shield matters only for an empty cell. A tower that is
// not owned fails, alone or with a warrior.
bool IsPossiblePlace(World& world, Vector2Int cell) {
    const auto isWarrior = [&](Entity it) { return world.Has<ShapeshifterComponent>(it); };
    const auto isOwnedTower = [&](Entity it) {
        return world.Has<TileArcherPlacesComponent, BuildingComponent>(it) && world.Get<BuildingComponent>(it).Owned;
    };
    const auto here = Places::OccupantsOf(world, cell);
    if (here.empty())
        return !IsMagPositionBlocked(world, cell);
    if (here.size() == 1)
        return isWarrior(here[0]) || isOwnedTower(here[0]) || world.Has<BafferComponent>(here[0]);
    return here.size() == 2 && std::ranges::any_of(here, isWarrior) && std::ranges::any_of(here, isOwnedTower);
}

} // namespace

void HighlightBaffedEntitesSystem::Run(World& world) {
    for (auto [warrior, lift, place] : world.Filter<BaffedEntityComponent, PositionComponent>())
        _highlights.Place(TopOf(place.Position));
    _highlights.EndPass();
}

void HighlightBafferSystem::Run(World& world) {
    const BafferComponent* shown = nullptr;
    Vector2Int centre{0};
    for (auto [entity, princess, landing] : world.Filter<BafferComponent, LastAvailableTileComponent>()) {
        shown = &princess;
        centre = landing.TilePosition;
        // In the frame the drag ends the landing marker is left out, but the pattern is still
        // drawn around that cell.
        if (!world.Has<DragEndComponent>(entity))
            _bafferPositionHighlight.Place(TopOf(centre));
    }
    _bafferPositionHighlight.EndPass();

    // Runs after the carried ones and overwrites their choice, so a standing princess takes the
    // marks from a carried one.
    for (auto [entity, princess, place] :
         world.Filter<BafferComponent, PositionComponent>(Without<DragStartComponent>)) {
        shown = &princess;
        centre = place.Position;
    }
    // The field check comes first, so cells outside the field are not looked up. A mask offset of
    // {0, 1} around {5, 2} marks {5, 3}.
    if (shown)
        for (const Vector2Int offset : shown->BaffMask)
            if (Service::FieldService().IsOnField(centre + offset) && IsPossiblePlace(world, centre + offset))
                _highlights.Place(TopOf(centre + offset, PatternMarkerLift));
    _highlights.EndPass();
}

} // namespace Quillmere
