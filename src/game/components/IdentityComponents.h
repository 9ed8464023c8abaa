#pragma once

#include "engine/ecs/ComponentType.h"
#include "game/components/SceneHandles.h"

#include <span>
#include <string>

// What an entity is, what shows it, and how it ends.
namespace Quillmere {

// The entity's scene object, which is destroyed with it.
struct GameObjectComponent {
    Handle<Engine::GameObject> GameObject;
};

// For a warrior, the animator of its current form. The handle may be empty.
struct AnimatorComponent {
    Handle<Engine::Animator> Animator;
};

// The id under which the configuration knows this kind of thing: "skeleton", "tent", "Frontier_2".
struct IdComponent {
    std::string Id;
};

// The level of a unit, an enemy, a cage, a building or gates; on a unit request, the level asked for.
struct LevelComponent {
    int Level = 0;
};

// The entity's name in the battle save, and which of its components are kept there.
struct PersistentIdComponent {
    std::string Id;
    std::span<const ComponentType> TypesToSave;
};

// A list for PersistentIdComponent::TypesToSave.
template <class... Components>
inline constexpr ComponentType SavedTypes[] = {ComponentTypeOf<Components>...};

// The entity stays whole until the end of the frame, and is then deleted with its scene object and its cells.
struct DestroyedComponent {};

// Destroyed because the save says so: its end brings no reward, effect or report.
struct DestroyedFromSaveComponent {};

// On an entity of its own, for the rest of the battle: remembers a persistent object that has been deleted.
struct DestroyedPersistentEntityComponent {
    std::string Id;
};

// The pooled effect that marks the entity's end. An object that moves keeps the position up to date.
struct SpawnOnDestroyComponent {
    std::string PoolItem;
    Vector3 Position{0};
};

} // namespace Quillmere
