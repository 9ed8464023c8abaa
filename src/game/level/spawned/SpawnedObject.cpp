/*
 * Ties spawned scene objects to their entities. CreateEntity stores the world and the entity, and
 * the other helpers rely on both, so it has to run before them. Once something has changed a
 * synced object's PositionComponent, SyncPosition brings the scene and the occupied cells into
 * line with it.
 */
#include "game/level/spawned/SpawnedObject.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/field/FieldService.h"
#include "game/level/FieldCells.h"

namespace Quillmere {

void SpawnedObject::CreateEntity(World& world, Vector2Int position) {
    _world = world;
    _entity = world.Create(PositionComponent{position}, GameObjectComponent{Object()});
}

void SpawnedObject::CreateUnit(World& world, Vector2Int position, const std::string& id) {
    CreateEntity(world, position);
    FieldCells::Occupy(world, _entity, position);
    // The child is found by the name "Content", so renaming it in a template breaks the link.
    world.Add(_entity, IdComponent{id}, DraggableComponent{}, ContentTransformComponent{Object().FindChild("Content")},
              NeighboursComponent{FieldCells::NeighboursOf({&position, 1})}, ShouldUpdateNeighboursComponent{});
}

void SpawnedObject::AddInputCollider() {
    if (BoxCollider* collider = Object().GetComponent<BoxCollider>())
        _world->Add(_entity, InputColliderComponent{collider});
}

void SyncedObject::SyncPosition() {
    const Vector2Int cell = _world->Get<PositionComponent>(_entity).Position;
    // Repeated calls for the same cell do nothing, and OnMoved is not called either.
    if (cell == _currentPosition)
        return;
    _currentPosition = cell;
    Object().SetPosition(Service::FieldService().FieldPositionToWorld(cell));
    if (auto* effect = _world->TryGet<SpawnOnDestroyComponent>(_entity))
        effect->Position = _spawnEffectsPoint->Position();
    FieldCells::MoveOccupiedTiles(*_world, _entity, cell);
    // Comes last, so overrides find the object and its occupied cell already moved.
    OnMoved(cell);
}

void SyncedObject::Load(Fields& fields) {
    _spawnEffectsPoint = fields.Get<Handle<GameObject>>("_spawnEffectsPoint", Object());
}

void SyncedObject::AddDeathEffect(std::string_view poolItem) {
    // Needs the point that Load resolves, besides the entity.
    _world->Add(_entity, SpawnOnDestroyComponent{std::string(poolItem), _spawnEffectsPoint->Position()});
}

} // namespace Quillmere
