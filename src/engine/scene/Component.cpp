/*
 * Keeps a component's life steps in order by comparing whether it should run with whether it does.
 * Switching, destroying and the object's own changes of activity lead to Refresh, which calls
 * Awake, OnEnable and OnDisable. Start waits in the scene's list until RunStart, which also takes
 * the seats for the per-frame steps.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (_shutDown)
        return;
    Shutdown();
    _object->Release(*this);
}

void Component::Refresh() {
    if (!_awake && !_shutDown && _object->IsActiveInHierarchy()) {
        _awake = true;
        Guarded(_object->Name(), [this] { Awake(); });
    }
    // Worked out after Awake, since that step may itself switch the component or its object off.
    const bool shouldRun = _enabled && !_shutDown && _object->IsActiveInHierarchy();
    if (_running == shouldRun)
        return;
    _running = shouldRun;
    if (_running) {
        if (_started)
            JoinUpdates();
        else
            Scene::Current()._starting.emplace_back(this);
        Guarded(_object->Name(), [this] { OnEnable(); });
    } else {
        _updateSeat.Leave();
        _lateUpdateSeat.Leave();
        Guarded(_object->Name(), [this] { OnDisable(); });
    }
}

void Component::RunStart() {
    // A component switched off and on before its start is listed twice; the flag makes the second
    // entry do nothing.
    if (_started || !_running)
        return;
    _started = true;
    JoinUpdates();
    Guarded(_object->Name(), [this] { Start(); });
}

void Component::JoinUpdates() {
    if (_hasUpdate)
        Scene::Current()._updating.Join(*this, _updateSeat);
    if (_hasLateUpdate)
        Scene::Current()._lateUpdating.Join(*this, _lateUpdateSeat);
}

void Component::Shutdown() {
    if (std::exchange(_shutDown, true))
        return;
    Refresh();
    if (_awake)
        Guarded(_object->Name(), [this] { OnDestroy(); });
}

} // namespace Engine
