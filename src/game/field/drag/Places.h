#pragma once

#include "engine/ecs/World.h"
#include "game/components/FieldComponents.h"
#include "game/components/UnitComponents.h"
#include "game/field/FieldService.h"

// The questions about a cell that the rules of dragging share.
namespace Quillmere::Places {

inline std::span<const Entity> OccupantsOf(World& world, Vector2Int cell) {
    return world.GetFirst<OccupiedMapComponent>().OccupantsOf(cell);
}

// Neither shielded nor blocked.
inline bool IsOpen(Vector2Int cell) {
    return !Service::FieldService().IsPointShielded(cell) && !Service::FieldService().IsBlocked(cell);
}

// Whether the cell has a place for that kind of unit, taken or not.
inline bool Exists(World& world, Vector2Int cell, UnitType type) {
    return world.Filter<UnitPlaceComponent>().Any(
        [&](const UnitPlaceComponent& place) { return place.Position == cell && place.PossibleUnitType == type; });
}

inline bool ExistsFor(World& world, Vector2Int cell, Entity unit) {
    return Exists(world, cell, world.Get<UnitTypeComponent>(unit).UnitType);
}

} // namespace Quillmere::Places
