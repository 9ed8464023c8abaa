#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Roster.h"

namespace Engine {

class Fields;
class GameObject;

// One piece of a scene object's look or behaviour. The scene calls the steps below, each guarded against failure; a
// component overrides, publicly, those it needs. One that a template can name is listed in ComponentTypes.
class Component : public Tracked {
public:
    GameObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return _running; }

    // Lookups stop finding it at once; its memory lasts until the end of the frame.
    void Destroy();

    // Takes its settings from a template. All objects and components of the copy exist, but not all are loaded yet.
    virtual void Load(Fields&) {}
    // Once, when its object is first active in the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first update, and later than the code that made it.
    virtual void Start() {}
    virtual void Update() {}
    // After all updates, routines and animations of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has been awake. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A child of its object came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    // Calls the steps that are due after it or its object was switched on or off.
    void Refresh();
    void RunStart();
    void JoinUpdates();
    void Shutdown();

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _shutDown = false;
    // Only components that override a per-frame step cost anything per frame.
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
    Roster<Component>::Seat _updateSeat;
    Roster<Component>::Seat _lateUpdateSeat;
};

} // namespace Engine
