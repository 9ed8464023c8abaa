#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

#include <span>
#include <vector>

// The book-keeping of the field's cells, for everything that puts an object on the field or takes one off.
// A cell is (x = row, y = column).
namespace Quillmere::FieldCells {

// The cell of an object that stands at this position; for a relative position, the offset in cells.
Vector2Int CellAt(Vector3 position);
// Throws for an entity that has no position.
Vector2Int CellOf(World& world, Entity entity);
// The corner at which an object on this cell stands, `height` tiles above the ground.
Vector3 CornerOf(Vector2Int cell, float height = 0);
Vector3 CentreOf(Vector2Int cell, float height = 0);

// Content writes offsets as (column, row). These turn them round.
inline Vector2Int Exchanged(Vector2Int offset) {
    return {offset.y, offset.x};
}
std::vector<Vector2Int> Exchanged(std::span<const Vector2Int> offsets);

// Has the occupied map rebuilt at the start of the next frame. The three functions below ask for it themselves.
void RequestMapRebuild(World& world);
void Occupy(World& world, Entity occupant, Vector2Int cell);
// For an occupant of one cell.
void MoveOccupiedTiles(World& world, Entity occupant, Vector2Int cell);
void ShiftOccupiedTiles(World& world, Entity occupant, Vector2Int offset);

// The cells that the entity occupies right now, whatever the map says.
std::vector<Vector2Int> FootprintOf(World& world, Entity occupant);
// The field's cells beside a footprint. One that touches two of its cells is listed twice.
std::vector<Vector2Int> NeighboursOf(std::span<const Vector2Int> footprint);

// One place for each kind of unit that may stand on the ground. Nothing checks whether the cell has places already.
void AddGroundPlaces(World& world, Vector2Int cell);
// One place for each kind of unit that may stand on a tower, on each tower cell that the building has.
void AddTowerPlaces(World& world, Entity building);
void RemoveUnitPlaces(World& world, Vector2Int cell);

} // namespace Quillmere::FieldCells
