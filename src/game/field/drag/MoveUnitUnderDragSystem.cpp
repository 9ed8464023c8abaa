/*
 * Each run first sends home the pushed units whose own cell the finger has left, then pushes what
 * stands on the cell now under it. A push is kept in TemporaryMovedComponent, with the home cell
 * and the refuge, while PositionComponent still names the home cell. PlaceWarriorSystem builds on
 * that: a drop makes the refuge permanent and calls EndPush, or the push is undone with
 * BringBackPushedUnit.
 */
#include "game/field/drag/MoveUnitUnderDragSystem.h"

#include "engine/scene/BoxCollider.h"
#include "game/components/InputComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"
#include "game/field/merge/MergeService.h"
#include "game/field/units/ProcedureAnimationService.h"

namespace Quillmere {
namespace {

void SwitchInputCollider(World& world, Entity unit, bool enabled) {
    if (const auto* input = world.TryGet<InputColliderComponent>(unit))
        input->Collider->SetEnabled(enabled);
}

void GlideTo(Entity unit, Vector2Int cell) {
    Service::ProcedureAnimationService().DirectMove(unit, Service::FieldService().FieldPositionToWorld(cell),
                                                    Data::Configs().GameConfig->UnitChangePlaceTime, false);
}

bool CanPlaceUnitAtPosition(World& world, Entity unit, Vector2Int cell) {
    return !Service::FieldService().IsBlocked(cell) && Places::ExistsFor(world, cell, unit);
}

// The cell itself when no place is free.
Vector2Int FindPossibleEmptyNeighbour(World& world, Vector2Int cell) {
    Vector2Int nearest = cell;
    float leastDistance = std::numeric_limits<float>::max();
    for (auto [entity, place] : world.Filter<UnitPlaceComponent>()) {
        const float distance = glm::distance(Vector2(place.Position), Vector2(cell));
        // The strict comparison keeps the first of equally near places.
        if (distance < leastDistance && Places::OccupantsOf(world, place.Position).empty() &&
            Places::IsOpen(place.Position)) {
            nearest = place.Position;
            leastDistance = distance;
        }
    }
    return nearest;
}

void PushAside(World& world, Entity dragged, Entity unit) {
    // A unit that is already aside is skipped, so a finger resting on the cell does not start its
    // glide again on each run.
    if (unit == dragged || !world.Has<DraggableComponent>(unit) ||
        world.HasAny<TemporaryMovedComponent, TemporaryBlockedTileComponent>(unit))
        return;
    const Vector2Int cell = world.Get<PositionComponent>(unit).Position;
    if (Service::MergeService().CanMerge(world, dragged, unit) || !CanPlaceUnitAtPosition(world, dragged, cell))
        return;

    const Vector2Int vacated = world.Get<PositionComponent>(dragged).Position;
    // Diagonal cells count as neighbours: from (4,3) to (3,2) apart is (1,1) and the two may swap,
    // while from (5,2) it is (2,0) and a refuge is searched.
    const Vector2Int apart = glm::abs(cell - vacated);
    const bool swaps = apart.x <= 1 && apart.y <= 1 && CanPlaceUnitAtPosition(world, unit, vacated);
    const Vector2Int refuge = swaps ? vacated : FindPossibleEmptyNeighbour(world, cell);
    // No free place was found, so the unit stays and no push is recorded.
    if (refuge == cell)
        return;
    GlideTo(unit, refuge);
    SwitchInputCollider(world, unit, false);
    world.Add(unit, TemporaryMovedComponent{.TemporaryPosition = refuge, .MovedFrom = cell});
}

} // namespace

void MoveUnitUnderDragSystem::Run(World& world) {
    const auto* finger = world.TryGetFirst<DragTouchComponent>();
    if (!finger)
        return;
    for (auto [unit, push] : world.Filter<TemporaryMovedComponent>())
        if (push.MovedFrom != finger->TilePosition)
            BringBackPushedUnit(world, unit);
    if (const Entity dragged = world.First<DraggableComponent, DragStartComponent>())
        for (const Entity occupant : Places::OccupantsOf(world, finger->TilePosition))
            PushAside(world, dragged, occupant);
}

void BringBackPushedUnit(World& world, Entity unit) {
    // The home cell has to be read before EndPush removes the component that holds it.
    GlideTo(unit, world.Get<TemporaryMovedComponent>(unit).MovedFrom);
    EndPush(world, unit);
}

// This moves nothing: the caller settles where the unit stands and is drawn.
void EndPush(World& world, Entity unit) {
    SwitchInputCollider(world, unit, true);
    world.Remove<TemporaryMovedComponent>(unit);
}

} // namespace Quillmere
