#pragma once

#include "engine/ecs/World.h"

namespace Quillmere {

// A report is never worth a failure, so to analytics a missing component reads as one with its defaults.
template <class T>
T ComponentOrDefault(const Engine::World& world, Engine::Entity entity) {
    const T* component = world.TryGet<T>(entity);
    return component ? *component : T{};
}

} // namespace Quillmere
