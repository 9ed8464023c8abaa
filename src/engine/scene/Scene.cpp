#include "engine/scene/Scene.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace Engine {

Scene::Scene() : _root(new GameObject("")) {
    _root->_isSceneRoot = true;
    _root->_activeInHierarchy = true;
}

void Scene::CompleteLoad() {
    if (!_nextName)
        return;
    _name = *std::exchange(_nextName, std::nullopt);
    const auto& objects = _root->Children();
    const auto leaves = [](const auto& object) { return !object->_survivesSceneLoad; };
    // Searched anew each time, since an object may destroy or make others as it ends.
    for (auto next = std::ranges::find_if(objects, leaves); next != objects.end();
         next = std::ranges::find_if(objects, leaves))
        (*next)->Destroy();
    FreeRetired();

    Time::MarkSceneLoaded();
    Guarded("loading a scene", [this] { Template::Require("Scenes/" + _name).InstantiateChildren(*_root); });
    Loaded.Raise(_name);
}

void Scene::Update() {
    RunStarts();
    _updating.ForEach([](Component& component) { Guarded(component.Object().Name(), [&] { component.Update(); }); });
    RunStarts();
}

void Scene::LateUpdate() {
    RunStarts();
    _lateUpdating.ForEach(
        [](Component& component) { Guarded(component.Object().Name(), [&] { component.LateUpdate(); }); });
}

void Scene::ReportPause(bool paused) {
    for (Component* component : FindAll<Component>())
        if (component->IsActiveAndEnabled())
            Guarded(component->Object().Name(), [&] { component->OnApplicationPause(paused); });
}

void Scene::RunStarts() {
    // By index, since a start step may make further components, which start in the same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i)
        if (Component* component = _starting[i].Get())
            component->RunStart();
    _starting.clear();
}

} // namespace Engine
