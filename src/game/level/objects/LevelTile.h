#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "game/components/FieldComponents.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Json;
}

namespace Quillmere {

// Kept for the level format, which stores it as one byte; the battle does not read it.
enum class TileType : std::uint8_t { Blocked = 1, Building = 2, Enemy = 3, Gates = 5, Dynamite = 6 };

// A level object that occupies cells of the field. By itself it is an obstacle; its subclasses add what makes it a
// building, an enemy or gates. Their public fields come from the template, and a level file may set most of them anew.
class LevelTile : public Component {
public:
    Quillmere::TileType TileType{};
    // The cells that it covers besides its own, as (column, row) offsets.
    std::vector<Vector2Int> AdditionalTilesOffsets;
    // With (column, row) offsets.
    std::vector<ObstacleMapItem> ObstacleMask;

    // The cell that the object stands on in the scene.
    Vector2Int Cell() const;
    // The additional cells, then its own.
    std::vector<Vector2Int> Footprint() const;

    // Makes the object's entity and occupies its cells.
    Entity CreateTileData(World& world);
    // Called when every object of the level has its entity.
    virtual void CacheNeighborTowers(World&) {}

    void Load(Fields& fields) override;

protected:
    // The entity has its position already.
    virtual void SetupEntity(Entity entity, World& world);
    virtual void SetupPersistentId(Entity, World&) {}

    // Names the entity after its cell, which is the same at every start of the level.
    void AddPersistentId(Entity entity, World& world, std::string_view prefix,
                         std::span<const ComponentType> typesToSave) const;

private:
    void SetupOccupiedTilesAndNeighbours(World& world, Entity entity) const;
};

// In a template: "Blocked", and {"Offset": [0, 0], "IsObstacle": false}.
void FromJson(const Json& json, TileType& type);
void FromJson(const Json& json, ObstacleMapItem& item);

} // namespace Quillmere
