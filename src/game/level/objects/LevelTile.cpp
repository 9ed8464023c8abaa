/*
 * Gives a scene object its entity and its place on the field. CreateTileData runs the steps in a
 * fixed order, and subclasses hook into it through SetupEntity and SetupPersistentId. The cell is
 * worked out from the scene position each time it is needed, so the object must already stand in
 * its place and stay there during the setup.
 */
#include "game/level/objects/LevelTile.h"

#include "engine/scene/Fields.h"
#include "game/components/IdentityComponents.h"
#include "game/level/FieldCells.h"
#include "game/level/PersistentIds.h"
#include "game/level/objects/Attachments.h"

namespace Quillmere {

Vector2Int LevelTile::Cell() const {
    return FieldCells::CellAt(Object().Position());
}

std::vector<Vector2Int> LevelTile::Footprint() const {
    const Vector2Int anchor = Cell();
    std::vector<Vector2Int> cells;
    cells.reserve(AdditionalTilesOffsets.size() + 1);
    for (const Vector2Int offset : AdditionalTilesOffsets)
        cells.push_back(anchor + FieldCells::Exchanged(offset));
    // The object's own cell has to come last: SetupOccupiedTilesAndNeighbours finds it with
    // back().
    cells.push_back(anchor);
    return cells;
}

Entity LevelTile::CreateTileData(World& world) {
    const Entity entity = world.Create(PositionComponent{Cell()});
    SetupEntity(entity, world);
    SetupOccupiedTilesAndNeighbours(world, entity);
    SetupPersistentId(entity, world);
    return entity;
}

void LevelTile::Load(Fields& fields) {
    fields.Read("_tileType", TileType);
    fields.Read("_additionalTilesOffsets", AdditionalTilesOffsets);
    fields.Read("_obstacleMask", ObstacleMask);
}

void LevelTile::SetupEntity(Entity entity, World& world) {
    SetupAttachment<EffectOffsets>(Object(), world, entity);
}

void LevelTile::AddPersistentId(Entity entity, World& world, std::string_view prefix,
                                std::span<const ComponentType> typesToSave) const {
    world.Add(entity, PersistentIdComponent{PersistentIds::ForCell(prefix, Cell()), typesToSave});
}

void LevelTile::SetupOccupiedTilesAndNeighbours(World& world, Entity entity) const {
    const std::vector<Vector2Int> footprint = Footprint();
    Vector2Int reach{0};
    for (const Vector2Int cell : footprint) {
        FieldCells::Occupy(world, entity, cell);
        // The reach starts at 0 and grows only towards higher coordinates. Cells at (0, 0), (1, 0)
        // and (1, 1) from the object's own give a reach of (1, 1) and dimensions of (2, 2); one at
        // (-1, 0) adds nothing.
        reach = glm::max(reach, cell - footprint.back());
    }
    world.Add(entity, DimensionsComponent{reach + 1}, NeighboursComponent{FieldCells::NeighboursOf(footprint)},
              ShouldUpdateNeighboursComponent{});

    // Only the mask's free cells become archer places, kept as offsets from the tile. GetOrAdd
    // leaves a tile without such cells without the component.
    for (const ObstacleMapItem& item : ObstacleMask) {
        if (!item.IsObstacle)
            world.GetOrAdd<TileArcherPlacesComponent>(entity).Places.push_back({FieldCells::Exchanged(item.Offset)});
    }
}

void FromJson(const Json& json, TileType& type) {
    using enum TileType;
    // Both arrays must keep the same order, as the index of the name picks the type. The index is
    // not the enum's value: "Gates" has index 3 but value 5.
    constexpr TileType types[] = {Blocked, Building, Enemy, Gates, Dynamite};
    constexpr std::string_view names[] = {"Blocked", "Building", "Enemy", "Gates", "Dynamite"};
    type = types[json.AsChoice(names)];
}

void FromJson(const Json& json, ObstacleMapItem& item) {
    // A new field has to be named here as well as read below.
    json.AllowOnly({"Offset", "IsObstacle"});
    json.Read("Offset", item.Offset);
    json.Read("IsObstacle", item.IsObstacle);
}

} // namespace Quillmere
