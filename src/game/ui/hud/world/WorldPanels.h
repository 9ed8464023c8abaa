#pragma once

#include "engine/ecs/World.h"
#include "game/ui/framework/PanelController.h"

// What the panels over the field's objects have in common.
namespace Quillmere {

// The entity that a panel is about. A panel can outlast it by a frame, and it then reads as having no components.
class PanelSubject {
public:
    PanelSubject() = default;
    PanelSubject(Engine::World& world, Engine::Entity entity) : _world(world), _entity(entity) {}

    // Only for a subject that has just been found to have a component.
    Engine::World& World() const { return *_world; }
    Engine::Entity Entity() const { return _entity; }

    template <class... Components>
    bool Has() const {
        return _world && _world->Has<Components...>(_entity);
    }
    template <class T>
    T* TryGet() const {
        return _world ? _world->TryGet<T>(_entity) : nullptr;
    }

private:
    Handle<Engine::World> _world;
    Engine::Entity _entity;
};

inline constexpr Vector3 MiddleOfCell{0.5f, 0, 0.5f};

// Where an object with a UiOffsetComponent wants its panel, in its local space.
Vector3 PanelPlaceOf(const World& world, Entity entity);

// Holds a panel over a point of its object's ground, facing the camera. Its height depends on how far up the screen it
// is, to make up for the perspective.
void FloatAbove(GameObject& panel, Vector3 groundPoint);

} // namespace Quillmere
