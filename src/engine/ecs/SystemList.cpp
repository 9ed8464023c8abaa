#include "engine/ecs/SystemList.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

void SystemList::Init() {
    Forward(&System::PreInit);
    Forward(&System::Init);
}

void SystemList::Run() {
    Forward(&System::Run);
}

void SystemList::Destroy() {
    Backward(&System::Destroy);
    Backward(&System::PostDestroy);
    _systems.clear();
}

void SystemList::Forward(Step step) {
    for (const auto& system : _systems)
        Take(*system, step);
}

void SystemList::Backward(Step step) {
    for (auto system = _systems.rbegin(); system != _systems.rend(); ++system)
        Take(**system, step);
}

// As `Guarded` does, but the system's name is only worked out once it has failed: every system takes a step each frame.
void SystemList::Take(System& system, Step step) {
    try {
        (system.*step)(_world);
    } catch (...) {
        Log::CurrentException(TypeName(typeid(system)));
    }
}

} // namespace Engine
