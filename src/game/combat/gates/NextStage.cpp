/*
 * Rearranges the field after a claim: it clears the tiles and decor of the claimed gates, shifts
 * the movable objects to their row, then adds unit places up to the next standing gates. Occupied
 * tiles are entities of their own that point at their occupant, and they decide which cells get
 * places, so clearing and shifting must be done first. The claimed gates must already be marked
 * destroyed. The same steps run again when a battle is loaded.
 */
#include "game/combat/gates/NextStage.h"

#include "engine/scene/GameObject.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/SpawnedObject.h"

namespace Quillmere {
namespace {

void FreeGatesSpace(World& world, Entity gates) {
    // Gives the tile test empty lists when the gates have no decor, so the gates' own tiles are
    // still cleared.
    const ClearOnStageCompleteComponent nothing;
    const auto* found = world.TryGet<ClearOnStageCompleteComponent>(gates);
    const ClearOnStageCompleteComponent& decor = found ? *found : nothing;
    // When a loaded battle repeats this, its units may be standing where the decor stood.
    const auto isDecor = [&](const OccupiedTileComponent& tile) {
        // A listed cell is not enough: if the occupant has a game object, that object must be
        // listed as well. An occupant without one is judged by its cell alone.
        const auto* look = world.TryGet<GameObjectComponent>(tile.Entity);
        return std::ranges::count(decor.TilePositions, tile.Position) > 0 &&
               (!look || std::ranges::count(decor.DecorObjects, look->GameObject) > 0);
    };
    // Destroys the tile entities, not the occupants they point at.
    for (auto [entity, tile] : world.Filter<OccupiedTileComponent>())
        if (tile.Entity == gates || isDecor(tile))
            world.Destroy(entity);
    FieldCells::RequestMapRebuild(world);
    // The tile test compares against these objects, so they go after it has run.
    for (const Handle<GameObject>& object : decor.DecorObjects)
        Destroy(object);
}

void MoveObjectToUnlockedGates(World& world, Entity object, int row) {
    Vector2Int& cell = world.Get<PositionComponent>(object).Position;
    // The shift is a difference from the old row, so it is taken before the cell changes: from row
    // 2 to row 12 it is {10, 0}. The column stays.
    FieldCells::ShiftOccupiedTiles(world, object, {row - cell.x, 0});
    // Takes away the unit places under the object, so that no unit is offered a cell it covers.
    for (const Vector2Int covered : FieldCells::FootprintOf(world, object))
        FieldCells::RemoveUnitPlaces(world, covered);
    cell.x = row;
    world.Get<GameObjectComponent>(object).GameObject->SetPosition(FieldCells::CornerOf(cell));
    world.Add<ShouldUpdateNeighboursComponent>(object);
}

void UnlockNextStageUnitPlaces(World& world, int fromRow) {
    Battle& battle = Data::Battle();
    // Needs gates that are still standing; callers check for them first.
    battle.ClosedGatesRow = world.Get<PositionComponent>(Service::GatesService().GetCurrentGateEntity()).Position.x;
    // The row of the next gates is included, but the map's end limits it: with gates at row 24 and
    // 20 map rows, the last row is 19.
    for (int row = fromRow; row <= std::min(battle.ClosedGatesRow, battle.Empty.MapRows - 1); ++row) {
        for (int column = 0; column < battle.Empty.MapColumns; ++column) {
            // An occupant that can be dragged does not block, so the ground under a unit gets its
            // place too.
            const auto blocks = [&](const OccupiedTileComponent& tile) {
                return tile.Position == Vector2Int(row, column) && !world.Has<DraggableComponent>(tile.Entity);
            };
            if (!world.Filter<OccupiedTileComponent>().Any(blocks))
                FieldCells::AddGroundPlaces(world, {row, column});
        }
    }
}

void MoveObjectToNextChunk(World& world, Entity box) {
    // The search starts from the tent's furthest row: a tent over rows 12 and 13 gives 13. If no
    // place is found, the box stays where it is.
    int tentMaxRow = 0;
    for (const Vector2Int cell : FieldCells::FootprintOf(world, world.First<TentComponent>()))
        tentMaxRow = std::max(tentMaxRow, cell.x);
    const auto cell = Service::CreateUnitService().FindPlaceForUnit(tentMaxRow);
    if (!cell)
        return;
    // SyncPosition is given no cell, so the new position has to be in the component before the
    // call.
    world.Get<PositionComponent>(box).Position = *cell;
    if (auto* synced = world.Get<GameObjectComponent>(box).GameObject->GetComponent<ISyncPosition>())
        synced->SyncPosition();
}

} // namespace

void UnlockNextStage(World& world, Entity claimedGates) {
    Log::Info("Unlock next level stage");
    const int row = world.Get<PositionComponent>(claimedGates).Position.x;
    FreeGatesSpace(world, claimedGates);
    for (const Entity object : world.Filter<MoveOnStageUnlockComponent>())
        MoveObjectToUnlockedGates(world, object, row);
    Log::Info("Unlock places");
    UnlockNextStageUnitPlaces(world, row);
}

void MovePortalBoxes(World& world) {
    for (const Entity box : world.Filter<PortalRewardBoxComponent>().Entities())
        MoveObjectToNextChunk(world, box);
    for (const Entity box : world.Filter<StagecoachRewardComponent>().Entities())
        MoveObjectToNextChunk(world, box);
}

} // namespace Quillmere
