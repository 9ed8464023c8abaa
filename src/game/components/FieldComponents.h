#pragma once

#include "game/components/SceneHandles.h"
#include "game/config/UnitType.h"

#include <span>
#include <unordered_map>
#include <vector>

// The field and what stands where. Every cell and every offset here is (x = row, y = column); heights are in tiles.
namespace Quillmere {

// For an object of several cells, its anchor; on a request or a marker, the cell that it concerns.
struct PositionComponent {
    Vector2Int Position{0};
};

// The footprint of a level object, in rows and columns.
struct DimensionsComponent {
    Vector2Int Dimensions{0};
};

// On an entity of its own, one for each cell that an object covers. Whoever adds, moves or deletes one has the
// occupied map rebuilt.
struct OccupiedTileComponent {
    Vector2Int Position{0};
    Engine::Entity Entity;
};

struct CellHash {
    std::size_t operator()(Vector2Int cell) const noexcept {
        return static_cast<std::size_t>(cell.x) * 64 + static_cast<std::size_t>(cell.y);
    }
};

// On one entity of the battle: the index from a cell to its occupants. It is rebuilt near the start of a frame, so it
// does not show that frame's changes and may name entities that have ended.
struct OccupiedMapComponent {
    std::unordered_map<Vector2Int, std::vector<Entity>, CellHash> PositionToEntityMap;
    bool ShouldRebuild = false;

    std::span<const Entity> OccupantsOf(Vector2Int cell) const {
        const auto found = PositionToEntityMap.find(cell);
        return found == PositionToEntityMap.end() ? std::span<const Entity>() : found->second;
    }
};

// On an entity of its own, one for each cell and kind of unit that may stand there.
struct UnitPlaceComponent {
    Vector2Int Position{0};
    float Height = 0;
    UnitType PossibleUnitType{};
};

// The field's cells beside the entity's footprint. A cell that touches two of its cells is listed twice.
struct NeighboursComponent {
    std::vector<Vector2Int> Neighbours;

    int NeighboursCount() const { return static_cast<int>(Neighbours.size()); }
};

struct ShouldUpdateNeighboursComponent {};

// One cell of an object's mask. One that is no obstacle is a tower place.
struct ObstacleMapItem {
    Vector2Int Offset{0};
    bool IsObstacle = false;

    bool operator==(const ObstacleMapItem&) const = default;
};

// The places on top of a building, as offsets from its cell.
struct TileArcherPlacesComponent {
    std::vector<ObstacleMapItem> Places;
};

// The other objects with a tower place within two cells of this building in a straight line, once for each such pair
// of cells.
struct NeighbourTowerComponent {
    std::vector<Entity> neighbourEntities;
};

// With a position, on an entity of its own: a mage protects that cell.
struct ShieldComponent {};

// On a warrior or box that is flying in: its cell counts as blocked until it lands.
struct TemporaryBlockedTileComponent {};

// On the tent: the highest row that it covers. New units appear beyond it.
struct TentMaxRowComponent {
    int MaxRow = 0;
};

enum class HighlightType { UnitPlace, ArcherPlace, PossibleMerge, BombPlace, TutorialHighlight, BafferHighlight };

// With a position, on an entity of its own: a mark on that cell. The instance is empty until the mark is first shown.
struct HighlightTileComponent {
    Quillmere::HighlightType HighlightType{};
    Handle<IPoolItem> HighlightInstance;
};

// How high a highlight floats. Without it, it lies on the ground.
struct HeightComponent {
    float Height = 0;
};

} // namespace Quillmere
