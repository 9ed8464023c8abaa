#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "game/components/SceneHandles.h"

#include <optional>
#include <string_view>

namespace Quillmere {

// The script of something that appears during a battle. Whoever makes a copy of its template places it, and then calls
// the script's SetupEntity.
class SpawnedObject : public Component {
public:
    // No entity before the set-up.
    Engine::Entity Entity() const { return _entity; }

protected:
    // Makes the entity, with its position and this scene object.
    void CreateEntity(World& world, Vector2Int position);
    // Makes the entity of a unit: it occupies its cell, knows its neighbours and can be dragged.
    void CreateUnit(World& world, Vector2Int position, const std::string& id);
    // Gives the unit the object's collider, if there is one.
    void AddInputCollider();

    Handle<World> _world;
    Engine::Entity _entity;
};

// For objects that must follow when their entity's position is changed.
class ISyncPosition {
public:
    // Brings the scene object, its occupied cell and its last effect to the entity's cell, unless that is the cell to
    // which they were last brought.
    virtual void SyncPosition() = 0;

protected:
    ~ISyncPosition() = default;
};

// What the princess and the boxes have in common: one cell that they follow, and an effect when they go.
class SyncedObject : public SpawnedObject, public ISyncPosition {
public:
    void SyncPosition() override;
    void Load(Fields& fields) override;

protected:
    void AddDeathEffect(std::string_view poolItem);
    virtual void OnMoved(Vector2Int /*cell*/) {}

    std::optional<Vector2Int> _currentPosition;

private:
    Handle<GameObject> _spawnEffectsPoint;
};

} // namespace Quillmere
