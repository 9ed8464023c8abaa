#pragma once

#include "engine/core/Context.h"
#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

#include <optional>
#include <string>

namespace Engine {

// The tree of all objects that exist right now, and the steps of their components. A scene's content is the template
// "Scenes/<name>", whose children become the objects at the top.
class Scene {
public:
    static Scene& Current() { return Context::Get<Scene>(); }
    Scene();

    // Raised with the scene's name once its objects are awake, before any of them has started.
    Event<const std::string&> Loaded;

    // Empty until the first scene has been loaded.
    const std::string& Name() const { return _name; }
    // Replaces everything but the survivors at the beginning of the next frame.
    void Load(std::string name) { _nextName = std::move(name); }
    // Lets an object at the top of the scene survive all later loads.
    void KeepAcrossLoads(GameObject& object) { object._survivesSceneLoad = true; }

    // The hidden parent of the objects at the top.
    GameObject& Root() const { return *_root; }

    // The first T on an active object, depth first; null when there is none.
    template <class T>
    T* Find() const {
        return _root->GetComponentInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return _root->GetComponentsInChildren<T>(search);
    }

    // The steps of a frame, for the runtime.
    void CompleteLoad();
    void Update();
    void LateUpdate();
    void ReportPause(bool paused);

private:
    friend class Component;
    void RunStarts();

    std::string _name;
    std::optional<std::string> _nextName;
    std::vector<Handle<Component>> _starting;
    Roster<Component> _updating;
    Roster<Component> _lateUpdating;
    std::unique_ptr<GameObject> _root;
};

} // namespace Engine
