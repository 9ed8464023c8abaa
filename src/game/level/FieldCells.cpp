/*
 * Converts between world positions and cells, and keeps the entities that record which cells are
 * taken and where units may stand. An occupied cell is an entity of its own that points to its
 * occupant, so the functions find an occupant's cells by going through those entities. Changes to
 * them end with a request to rebuild the occupied map, which is derived from them.
 */
#include "game/level/FieldCells.h"

#include "game/components/FieldComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"

namespace Quillmere::FieldCells {
namespace {

float TileSize() {
    return Data::Configs().SceneConfig->TileUnitsSize;
}

// Rounding comes before the division, so a coordinate of 5.9997 counts as 6: with tiles of 2 units
// that gives 3, not a little less.
int TileAlong(float coordinate) {
    return Saturate(std::nearbyint(coordinate) / TileSize());
}

} // namespace

// Rows run along z and columns along x. With tiles of 2 units, x = 6 and z = 4 give row 2, column
// 3.
Vector2Int CellAt(Vector3 position) {
    return {TileAlong(position.z), TileAlong(position.x)};
}

Vector2Int CellOf(World& world, Entity entity) {
    return world.Get<PositionComponent>(entity).Position;
}

// The reverse of CellAt: row 2, column 3 gives x = 6 and z = 4 with tiles of 2 units. The height
// is scaled by the tile size too.
Vector3 CornerOf(Vector2Int cell, float height) {
    return Vector3(cell.y, height, cell.x) * TileSize();
}

Vector3 CentreOf(Vector2Int cell, float height) {
    return (Vector3(cell.y, height, cell.x) + Vector3(0.5f, 0, 0.5f)) * TileSize();
}

std::vector<Vector2Int> Exchanged(std::span<const Vector2Int> offsets) {
    std::vector<Vector2Int> exchanged;
    for (const Vector2Int offset : offsets)
        exchanged.push_back(Exchanged(offset));
    return exchanged;
}

// This only sets a flag, so the map itself stays as it was until the rebuild.
void RequestMapRebuild(World& world) {
    world.GetFirst<OccupiedMapComponent>().ShouldRebuild = true;
}

// Records a single cell; an occupant of several needs a call for each.
void Occupy(World& world, Entity occupant, Vector2Int cell) {
    world.Create(OccupiedTileComponent{cell, occupant});
    RequestMapRebuild(world);
}

void MoveOccupiedTiles(World& world, Entity occupant, Vector2Int cell) {
    for (auto [holder, tile] : world.Filter<OccupiedTileComponent>()) {
        // Each tile of the occupant gets the same cell, so a larger occupant would collapse onto
        // it. ShiftOccupiedTiles adds an offset instead and so keeps the shape.
        if (tile.Entity == occupant)
            tile.Position = cell;
    }
    RequestMapRebuild(world);
}

void ShiftOccupiedTiles(World& world, Entity occupant, Vector2Int offset) {
    for (auto [holder, tile] : world.Filter<OccupiedTileComponent>()) {
        if (tile.Entity == occupant)
            tile.Position += offset;
    }
    RequestMapRebuild(world);
}

std::vector<Vector2Int> FootprintOf(World& world, Entity occupant) {
    std::vector<Vector2Int> footprint;
    for (auto [holder, tile] : world.Filter<OccupiedTileComponent>()) {
        if (tile.Entity == occupant)
            footprint.push_back(tile.Position);
    }
    return footprint;
}

std::vector<Vector2Int> NeighboursOf(std::span<const Vector2Int> footprint) {
    std::vector<Vector2Int> neighbours;
    for (const Vector2Int cell : footprint) {
        for (const Vector2Int offset : Data::Configs().GameConfig->NeighboursOffsets) {
            const Vector2Int beside = cell + offset;
            // With the footprint (2, 3), (2, 4) and an offset of (0, 1), the first cell leads to
            // (2, 4), which is left out as part of the footprint, and the second to (2, 5), which
            // is kept if it is on the field.
            if (Service::FieldService().IsOnField(beside) && std::ranges::find(footprint, beside) == footprint.end())
                neighbours.push_back(beside);
        }
    }
    return neighbours;
}

void AddGroundPlaces(World& world, Vector2Int cell) {
    for (const UnitType type : Data::Configs().GameConfig->GroundUnitTypes)
        world.Create(UnitPlaceComponent{cell, 0, type});
}

void AddTowerPlaces(World& world, Entity building) {
    const auto* tower = world.TryGet<TileArcherPlacesComponent>(building);
    // A building without archer places is no error; it simply gets none.
    if (!tower)
        return;
    const GameConfig& config = *Data::Configs().GameConfig;
    const Vector2Int anchor = world.Get<PositionComponent>(building).Position;
    for (const ObstacleMapItem& place : tower->Places) {
        // Offsets count from the building's own cell: at (4, 2), an offset of (1, 0) puts the
        // places on (5, 2).
        for (const UnitType type : config.BuildingUnitTypes)
            world.Create(UnitPlaceComponent{anchor + place.Offset, config.TowerHeight, type});
    }
}

void RemoveUnitPlaces(World& world, Vector2Int cell) {
    for (auto [holder, place] : world.Filter<UnitPlaceComponent>()) {
        // Only the cell is compared, so places of any unit type and height go.
        if (place.Position == cell)
            world.Destroy(holder);
    }
}

} // namespace Quillmere::FieldCells
