/*
 * Settles each unit that has both a drag start and a drag end. Drop compares the target with the
 * start cell, has Survey sort what stands on the target, and then either moves the units or snaps
 * the dragged one back. Removing the drag components at the end closes the drag, so MergeSystem,
 * which filters on the same ones, has to run before this system for a merge to happen.
 */
#include "game/field/drag/PlaceWarriorSystem.h"

#include "engine/scene/GameObject.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/MoveUnitUnderDragSystem.h"
#include "game/field/drag/Places.h"
#include "game/field/units/ProcedureAnimationService.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/SpawnedObject.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {
namespace {

// Position, occupied tiles and the neighbour flag change together here. The drawn object is not
// touched, so callers follow up with a snap or a glide.
void MoveEntityToPos(World& world, Entity unit, Vector2Int cell) {
    world.Get<PositionComponent>(unit).Position = cell;
    FieldCells::MoveOccupiedTiles(world, unit, cell);
    world.Add<ShouldUpdateNeighboursComponent>(unit);
    Data::Battle().Empty.NeedSave = true;
}

// A glide under way is left to run: a unit pushed aside goes on to the cell it was stepping to.
void SnapToCell(World& world, Entity unit) {
    GameObject& object = *world.Get<GameObjectComponent>(unit).GameObject;
    object.SetPosition(Service::FieldService().FieldPositionToWorld(world.Get<PositionComponent>(unit).Position));
    if (auto* synced = object.GetComponent<ISyncPosition>())
        synced->SyncPosition();
}

// What stands on the landing cell.
struct Landing {
    Entity Pushed;
    bool IsTower = false;
    bool IsTaken = false;
};

// Sorts the occupants into three kinds. The first pushed unit will make way and a tower can be
// shared, but whatever else is alive takes the cell. An entity that has ended but is still listed
// does not block it.
Landing Survey(World& world, Vector2Int cell) {
    Landing landing;
    for (const Entity occupant : Places::OccupantsOf(world, cell)) {
        // A second pushed unit does not fit in Pushed and falls through to the other cases.
        if (world.Has<TemporaryMovedComponent>(occupant) && !landing.Pushed)
            landing.Pushed = occupant;
        else if (world.Has<TileArcherPlacesComponent>(occupant))
            landing.IsTower = true;
        else
            landing.IsTaken |= world.IsAlive(occupant);
    }
    return landing;
}

// -1 when none has it.
template <class Mark>
std::ptrdiff_t IndexOfFirst(const World& world, std::span<const Entity> occupants) {
    const auto found = std::ranges::find_if(occupants, [&](Entity it) { return world.Has<Mark>(it); });
    return found == occupants.end() ? -1 : found - occupants.begin();
}

void LogOccupants(World& world, Vector2Int cell) {
    const auto occupants = Places::OccupantsOf(world, cell);
    if (occupants.empty())
        return Log::Info("PlaceWarriorSystem occupiedTiles.Count == 0 ({}, {})", cell.x, cell.y);
    Log::Info("PlaceWarriorSystem occupiedTiles.Count != 0 ({}, {}) {} {} {}", cell.x, cell.y,
              IndexOfFirst<TemporaryMovedComponent>(world, occupants),
              IndexOfFirst<TileArcherPlacesComponent>(world, occupants), occupants.size());
}

// A tower alone does not refuse the drop; it asks for CanPlaceOnBuildingsComponent. With a tower
// and a pushed archer on the cell, IsTaken stays false, so a unit that has the component may land.
bool MayLand(const World& world, Entity unit, const Landing& landing) {
    const bool fitsTower = !landing.IsTower || world.Has<CanPlaceOnBuildingsComponent>(unit);
    if (!fitsTower && landing.Pushed)
        Log::Error(
            "Place unit error: try place unit on tower with other unit, but dragged unit can't be placed on tower");
    else if (!fitsTower)
        Log::Error("Place unit error: trying place unit on tower, but it can't be placed");
    else if (landing.IsTaken)
        Log::Error("Place unit error: unsupported behaviour");
    return fitsTower && !landing.IsTaken;
}

// A box or a new warrior may have arrived on the cell that it stepped to.
bool CanStayAside(World& world, Entity pushed, Vector2Int vacated) {
    const Vector2Int refuge = world.Get<TemporaryMovedComponent>(pushed).TemporaryPosition;
    // In a swap the refuge is the dragged unit's own start cell. It is accepted without asking the
    // map, because the unit that held it is the one about to leave.
    return refuge == vacated || Places::OccupantsOf(world, refuge).empty();
}

void Drop(World& world, Entity unit, Vector2Int start, Vector2Int release, Vector2Int target) {
    if (target == start) {
        Log::Info("PlaceWarriorSystem::ResetMove: dragStartComponent.Position == "
                  "lastAvailableTileComponent.TilePosition");
        return SnapToCell(world, unit);
    }
    LogOccupants(world, target);
    const Landing landing = Survey(world, target);
    // A refusal snaps back the dragged unit alone. The pushed one keeps its component, and Run
    // sends it home once no drag is left.
    if (!MayLand(world, unit, landing) || (landing.Pushed && !CanStayAside(world, landing.Pushed, start)))
        return SnapToCell(world, unit);

    Service::GlobalEvent().Dispatch(UnitMovedEvent{unit, start, "move"});
    // The pushed unit is settled first, and in this order: the move reads the refuge from the
    // component, the snap reads the new position, and EndPush then removes the component. If A is
    // dragged from (4,3) onto B at (3,3), B becomes the owner of (4,3) before A takes (3,3).
    if (landing.Pushed) {
        MoveEntityToPos(world, landing.Pushed, world.Get<TemporaryMovedComponent>(landing.Pushed).TemporaryPosition);
        SnapToCell(world, landing.Pushed);
        EndPush(world, landing.Pushed);
    }
    MoveEntityToPos(world, unit, target);
    // When the finger let go over another cell than the target, say at (6,2) with (4,2) as the
    // last available one, the unit glides there instead of jumping.
    if (release == target || landing.Pushed)
        return SnapToCell(world, unit);
    Service::ProcedureAnimationService().DirectMove(unit, Service::FieldService().FieldPositionToWorld(target),
                                                    Data::Configs().GameConfig->UnitChangePlaceTime, false);
}

} // namespace

void PlaceWarriorSystem::Run(World& world) {
    for (auto [unit, start, release] : world.Filter<DragStartComponent, DragEndComponent>()) {
        Log::Info("PlaceWarriorSystem has finished drags");
        const auto* landing = world.TryGet<LastAvailableTileComponent>(unit);
        // Without a last available cell the start cell is the target, which Drop treats as a move
        // that was given up.
        Drop(world, unit, start.Position, release.Position, landing ? landing->TilePosition : start.Position);
        // The mark is set after a refused drop as well, and stays until InputCleanupSystem removes
        // it.
        world.Add<JustPlacedOnFieldComponent>(unit);
        world.Remove<DragStartComponent, DragEndComponent, LastAvailableTileComponent>(unit);
        Log::Info("PlaceWarriorSystem ------------");
    }
    // Drags settled above have lost their DragStartComponent by now, so a drag found here is still
    // held and keeps its push. Pushes that a drop made permanent are gone too, which leaves those
    // of refused, abandoned or merged drags.
    if (!world.Any<DragStartComponent>())
        for (const Entity unit : world.Filter<TemporaryMovedComponent>().Entities())
            BringBackPushedUnit(world, unit);
}

} // namespace Quillmere
