#pragma once

#include "game/ui/framework/PanelController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Quillmere {

// Owns the interface's canvas and camera, and makes and ends panels by their ids: screens and popups, of which each id
// is shown at most once, and any number of world panels, which float over field objects.
//
//     Service::UiManager().Show<ReturnPopup>(Panels::ReturnScreen)->Setup(gold, absence);
//
// An id without a controller or a template is logged, and gives an empty handle.
class UiManager : public IService {
public:
    using Screens = OrderedMap<std::string, Handle<IPanelController>>;

    UiManager();

    // For screens and popups only. A hidden controller has ended, but can still be read.
    Event<IPanelController&> EventPanelShown;
    Event<IPanelController&> EventPanelHidden;

    template <std::derived_from<IPanelController> T>
    void AddMapping(std::string_view panelName) {
        AddMapping(panelName, []() -> std::unique_ptr<IPanelController> { return std::make_unique<T>(); });
    }

    // The ids that have a controller, in the order in which they were given one.
    std::vector<std::string> MappedPanels() const;

    // Gives the controller as it is when the panel is shown already. A popup that is closing makes way for a new one.
    template <class T>
    Handle<T> Show(std::string_view panelName) {
        return As<T>(Show(panelName));
    }
    Handle<IPanelController> Show(std::string_view panelName);
    // Empty when the panel is not shown.
    template <class T = IPanelController>
    Handle<T> TryGet(std::string_view panelName) const {
        return As<T>(_shownScreens.GetOr(panelName, {}));
    }
    bool IsShown(std::string_view panelName) const { return static_cast<bool>(TryGet(panelName)); }
    void Hide(std::string_view panelName);

    int ShownScreensCount() const;
    // In the order in which they were shown.
    const Screens& ShownScreens() const { return _shownScreens; }

    // A world panel also ends with the object that it floats over.
    template <class T>
    Handle<T> ShowWorld(std::string_view panelName, GameObject& parent, Vector3 localPosition) {
        return As<T>(ShowWorld(panelName, parent, localPosition));
    }
    Handle<IPanelController> ShowWorld(std::string_view panelName, GameObject& parent, Vector3 localPosition);
    void DeInitWorldPanel(const Handle<IPanelController>& panel);

    // For makers that are no controllers; a controller has a CreateSubpanel of its own. It ends with its parent object.
    template <std::derived_from<ISubpanelController> T, class... Args>
    Handle<T> CreateSubpanel(std::string_view subpanelName, GameObject& parent, Args&&... args) {
        GameObject* object = InstantiateSubpanel(subpanelName, parent);
        return PanelController::Start(std::make_unique<T>(std::forward<Args>(args)...), object, subpanelName);
    }

    // For the end of a level: ends every panel without a word, and forgets the mapping.
    void DestroyAllPanels();

    Engine::Camera& Camera() const { return *_camera; }
    Engine::Canvas& Canvas() const { return *_canvas; }
    // The canvas's object, which is the parent of screens and popups.
    GameObject& RootTransform() const { return *_root; }

    void DeInit() override;

private:
    friend class PanelController;
    using Factory = std::unique_ptr<IPanelController> (*)();

    template <class T>
    static Handle<T> As(const Handle<IPanelController>& controller) {
        T* typed = dynamic_cast<T*>(controller.Get());
        if (controller && !typed)
            throw std::logic_error(fmt::format("Panel {} has another type of controller", controller->Id()));
        return typed;
    }

    void AddMapping(std::string_view panelName, Factory factory);
    Handle<IPanelController> Create(std::string_view panelName, GameObject& parent, const Vector3* localPosition);
    static GameObject* InstantiateSubpanel(std::string_view subpanelName, GameObject& parent);

    Handle<Engine::Camera> _camera;
    Handle<Engine::Canvas> _canvas;
    Handle<GameObject> _root;
    OrderedMap<std::string, Factory> _controllersMapping;
    Screens _shownScreens;
    std::vector<Handle<IPanelController>> _shownWorldUi;
};

} // namespace Quillmere
