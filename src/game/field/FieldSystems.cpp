/*
 * Derives three things from the occupied tiles and footprints: the map from a cell to its
 * occupants, the tent's highest row and the neighbour cells. After the first build the work is
 * done on demand: a flag on the map, a changed tent position or a request tag sets it off, and
 * flag and tag are cleared as it is done.
 */
#include "game/field/FieldSystems.h"

#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/level/FieldCells.h"

namespace Quillmere {
namespace {

void Rebuild(World& world, OccupiedMapComponent& map) {
    map.PositionToEntityMap.clear();
    for (auto [holder, tile] : world.Filter<OccupiedTileComponent>())
        map.PositionToEntityMap[tile.Position].push_back(tile.Entity);
}

} // namespace

void OccupiedMapSystem::Init(World& world) {
    for (auto [entity, map] : world.Filter<OccupiedMapComponent>())
        Rebuild(world, map);
}

void OccupiedMapSystem::Run(World& world) {
    for (auto [entity, map] : world.Filter<OccupiedMapComponent>()) {
        // Taking and clearing the flag together lets several requests before one run cost a single
        // rebuild.
        if (std::exchange(map.ShouldRebuild, false))
            Rebuild(world, map);
    }
}

void TentMaxRowSystem::Run(World& world) {
    for (auto [tent, position] : world.Filter<TentComponent, PositionComponent>()) {
        int& maxRow = world.GetOrAdd<TentMaxRowComponent>(tent).MaxRow;
        if (position.Position == _measuredAt)
            continue;
        _measuredAt = position.Position;
        // Starting from 0 lets the row fall as well as rise: a footprint in rows 3 to 5 gives 5
        // even after an earlier 9.
        maxRow = 0;
        for (const Vector2Int cell : FieldCells::FootprintOf(world, tent))
            maxRow = std::max(maxRow, cell.x);
    }
}

void UpdateNeighboursSystem::Run(World& world) {
    for (auto [entity, neighbours] : world.Filter<NeighboursComponent, ShouldUpdateNeighboursComponent>()) {
        neighbours.Neighbours = FieldCells::NeighboursOf(FieldCells::FootprintOf(world, entity));
        world.Remove<ShouldUpdateNeighboursComponent>(entity);
    }
}

} // namespace Quillmere
