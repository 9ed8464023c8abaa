/*
 * Works out in which cell a dragged unit would land and stores it on the unit as
 * LastAvailableTileComponent. The base Run takes the finger's cell or searches the field for the
 * nearest possible one; the subclasses decide which units they handle and, for dynamite, which
 * occupants do not stand in the way. The stored cell is also input, as the next search starts from
 * it.
 */
#include "game/field/drag/DragPlaceSystems.h"

#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"
#include "game/level/FieldCells.h"

namespace Quillmere {
namespace {

int SquaredDistance(Vector2Int a, Vector2Int b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool IsOwned(const World& world, Entity entity) {
    const auto* building = world.TryGet<BuildingComponent>(entity);
    return building && building->Owned;
}

bool HasEmptyNeighbour(World& world, Entity target) {
    const auto* around = world.TryGet<NeighboursComponent>(target);
    return around && std::ranges::any_of(around->Neighbours, [&](Vector2Int cell) {
               return Places::Exists(world, cell, UnitType::Shapeshifter) && Places::IsOpen(cell);
           });
}

bool HasOwnedTowerNearby(const World& world, Entity building) {
    const auto* towers = world.TryGet<NeighbourTowerComponent>(building);
    return towers && std::ranges::any_of(towers->neighbourEntities, [&](Entity it) { return IsOwned(world, it); });
}

bool IsTowerAttackPossible(World& world, Vector2Int cell) {
    // The mask holds offsets from a tower place to its target. For a tower at (4, 2) with a place
    // at offset (1, 0), cell (7, 2) gives (2, 0), which goes through Exchanged before it is looked
    // up. Obstacle places and towers that are not owned do not count.
    const std::vector<Vector2Int>& mask = Data::Configs().GameConfig->WarriorTowerAttackMask;
    for (auto [tower, top, foot] : world.Filter<TileArcherPlacesComponent, PositionComponent>())
        for (const ObstacleMapItem& place : top.Places)
            if (IsOwned(world, tower) && !place.IsObstacle &&
                std::ranges::count(mask, FieldCells::Exchanged(cell - foot.Position - place.Offset)) > 0)
                return true;
    return false;
}

} // namespace

void BaseDragPlaceSystem::Run(World& world) {
    const auto* finger = world.TryGetFirst<DragTouchComponent>();
    if (!finger)
        return;
    for (const Entity dragged : world.Filter<DragStartComponent>().Entities()) {
        if (!Handles(world, dragged))
            continue;
        Vector2Int cell = finger->TilePosition;
        // An open cell with a place is taken at once, without asking about occupants or the gates'
        // row; the search below asks about both.
        if (!Places::ExistsFor(world, cell, dragged) || !Places::IsOpen(cell)) {
            const auto* landing = world.TryGet<LastAvailableTileComponent>(dragged);
            const Vector2Int incumbent =
                landing ? landing->TilePosition : world.Get<PositionComponent>(dragged).Position;
            cell = GetNearestAvailableTile(world, dragged, cell, incumbent);
        }
        world.Set(dragged, LastAvailableTileComponent{cell});
    }
}

bool BaseDragPlaceSystem::MayLandOn(World& world, Entity dragged, Entity occupant, Vector2Int cell) const {
    return world.Has<BuildingComponent>(occupant) && world.Has<CanPlaceOnBuildingsComponent>(dragged) &&
           Places::ExistsFor(world, cell, dragged);
}

bool BaseDragPlaceSystem::IsTileAvailable(World& world, Entity dragged, Vector2Int cell) const {
    // With closed gates in row 12, row 12 is still possible and row 13 is not. A cell without
    // occupants passes the last test, and neither the unit itself nor one temporarily moved away
    // blocks it.
    return cell.x <= Data::Battle().ClosedGatesRow && Places::IsOpen(cell) &&
           std::ranges::all_of(Places::OccupantsOf(world, cell), [&](Entity occupant) {
               return occupant == dragged || world.Has<TemporaryMovedComponent>(occupant) ||
                      MayLandOn(world, dragged, occupant, cell);
           });
}

// A tie keeps the landing cell where it is, so that it does not flicker.
Vector2Int BaseDragPlaceSystem::GetNearestAvailableTile(World& world, Entity dragged, Vector2Int finger,
                                                        Vector2Int incumbent) const {
    // An unavailable start counts as endlessly far, so the first available cell replaces it; if
    // none is found, the start comes back unchanged.
    int leastDistance = IsTileAvailable(world, dragged, incumbent) ? SquaredDistance(incumbent, finger)
                                                                   : std::numeric_limits<int>::max();
    const EmptyBattle& battle = Data::Battle().Empty;
    for (int row = 0; row < battle.MapRows; ++row) {
        for (int column = 0; column < battle.MapColumns; ++column) {
            const int distance = SquaredDistance({row, column}, finger);
            if (distance < leastDistance && IsTileAvailable(world, dragged, {row, column})) {
                incumbent = {row, column};
                leastDistance = distance;
            }
        }
    }
    return incumbent;
}

bool UnitDragPlaceSystem::Handles(const World& world, Entity dragged) const {
    return !world.HasAny<BombComponent, BafferComponent>(dragged);
}

bool BafferDragPlaceSystem::Handles(const World& world, Entity dragged) const {
    return world.Has<BafferComponent>(dragged);
}

bool BombDragPlaceSystem::Handles(const World& world, Entity dragged) const {
    return world.Has<BombComponent>(dragged);
}

// Replaces the base rule. An enemy that is not defeated, or a cage with health, needs an open
// neighbour cell or an owned tower whose mask reaches it; an unowned building needs such a
// neighbour or an owned tower beside it; gates with health need the neighbour. An occupant that
// fits none of these keeps dynamite off, even a building that gives way under the base rule.
bool BombDragPlaceSystem::MayLandOn(World& world, Entity, Entity occupant, Vector2Int cell) const {
    const bool isLivingEnemy = world.Has<EnemyComponent>(occupant) && !world.Has<DefeatedComponent>(occupant);
    if (isLivingEnemy || world.Has<CageComponent, HealthComponent>(occupant))
        return HasEmptyNeighbour(world, occupant) || IsTowerAttackPossible(world, cell);
    if (world.Has<BuildingComponent>(occupant) && !IsOwned(world, occupant))
        return HasEmptyNeighbour(world, occupant) || HasOwnedTowerNearby(world, occupant);
    return world.Has<GatesComponent, HealthComponent>(occupant) && HasEmptyNeighbour(world, occupant);
}

} // namespace Quillmere
