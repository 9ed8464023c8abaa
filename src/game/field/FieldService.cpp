/*
 * Answers questions about a cell by looking through the battle world at the moment of asking;
 * nothing is kept here between calls. Shields, tutorial blocks and temporary blocks are found
 * through one template that searches positions, while buildings are looked up in the occupied map,
 * which is only as fresh as its last rebuild.
 */
#include "game/field/FieldService.h"

#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/data/Data.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"

namespace Quillmere {
namespace {

// An entity needs both the marker and a position to count; a marker without a position matches no
// cell.
template <class Marker>
bool IsMarked(Vector2Int cell) {
    return BattleWorld().Filter<Marker, PositionComponent>().Any(
        [&](const PositionComponent& marked) { return marked.Position == cell; });
}

} // namespace

bool FieldService::IsOnField(int row, int column) const {
    const EmptyBattle& battle = Data::Battle().Empty;
    // On a field of 8 rows, rows 0 to 7 pass and row 8 does not.
    return row >= 0 && column >= 0 && row < battle.MapRows && column < battle.MapColumns;
}

float FieldService::GetTileHeight(Vector2Int fieldPosition) const {
    float height = 0;
    for (auto [holder, place] : BattleWorld().Filter<UnitPlaceComponent>()) {
        if (place.Position == fieldPosition)
            height = place.Height;
    }
    return height;
}

Vector3 FieldService::FieldPositionToWorld(Vector2Int fieldPosition) const {
    return FieldCells::CornerOf(fieldPosition, GetTileHeight(fieldPosition));
}

bool FieldService::IsPointShielded(Vector2Int position) const {
    return IsMarked<ShieldComponent>(position);
}

bool FieldService::IsPointBlockedByTutorial(Vector2Int position) const {
    return IsMarked<TutorialBlockTileComponent>(position);
}

bool FieldService::IsBlocked(Vector2Int position) const {
    return IsMarked<TemporaryBlockedTileComponent>(position) || IsPointBlockedByTutorial(position);
}

bool FieldService::IsBuildingAtPosition(Vector2Int position) const {
    World& world = BattleWorld();
    return std::ranges::any_of(world.GetFirst<OccupiedMapComponent>().OccupantsOf(position),
                               [&](Entity occupant) { return world.Has<BuildingComponent>(occupant); });
}

} // namespace Quillmere
