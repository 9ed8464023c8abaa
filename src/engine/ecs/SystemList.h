#pragma once

#include "engine/ecs/System.h"

#include <memory>
#include <vector>

namespace Engine {

// The systems of one world, in the order in which they were added. A step that throws is logged, and the other systems
// still take theirs. Letting go of the list runs no step: a battle that is merely left is not torn down.
class SystemList {
public:
    explicit SystemList(World& world) : _world(world) {}

    void Add(std::unique_ptr<System> system) { _systems.push_back(std::move(system)); }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto system = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *system;
        Add(std::move(system));
        return added;
    }

    const std::vector<std::unique_ptr<System>>& Systems() const { return _systems; }

    // Every PreInit, then every Init.
    void Init();
    void Run();
    // Every Destroy, then every PostDestroy, both from the last system to the first. The list is empty afterwards.
    void Destroy();

private:
    using Step = void (System::*)(World&);

    void Forward(Step step);
    void Backward(Step step);
    void Take(System& system, Step step);

    World& _world;
    std::vector<std::unique_ptr<System>> _systems;
};

} // namespace Engine
