/*
 * Turns ids into live panels and keeps track of them. Show and ShowWorld both go through Create,
 * which needs a mapped controller and a template, makes the object and starts the controller on
 * it. The lists here hold handles and own nothing: a panel that ends by itself leaves an empty
 * handle behind, which later calls skip or drop. AddMapping must have been called for an id before
 * it can be shown.
 */
#include "game/ui/framework/UiManager.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/config/UiPrefabs.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

const Template* FindTemplate(const OrderedMap<std::string, GameObjectLink>& links, std::string_view kind,
                             std::string_view id) {
    const GameObjectLink* link = links.Find(id);
    // An unknown id and a link that loads nothing end in the same log line.
    const Template* found = link ? Template::Load(*link) : nullptr;
    if (!found)
        Log::Error("Not found {} with id: {}", kind, id);
    return found;
}

const Template* GetPanelPrefab(std::string_view panelName) {
    return FindTemplate(Data::Configs().Ui->PanelPrefabLinks, "panel", panelName);
}

const Template* GetSubpanelPrefab(std::string_view subpanelName) {
    return FindTemplate(Data::Configs().Ui->SubpanelPrefabLinks, "subpanel", subpanelName);
}

} // namespace

UiManager::UiManager() {
    const UiPrefabs& prefabs = *Data::Configs().Ui;
    _camera = Template::Require(prefabs.CameraPrefab).Instantiate().RequireComponent<Engine::Camera>();
    _root = Template::Require(prefabs.CanvasPrefab).Instantiate();
    _canvas = _root->RequireComponent<Engine::Canvas>();
    _canvas->SetWorldCamera(_camera.Get());
}

void UiManager::AddMapping(std::string_view panelName, Factory factory) {
    if (_controllersMapping.Contains(panelName))
        Log::Error("Panel {} is mapped twice", panelName);
    else
        _controllersMapping[std::string(panelName)] = factory;
}

Handle<IPanelController> UiManager::Create(std::string_view panelName, GameObject& parent,
                                           const Vector3* localPosition) {
    const Factory factory = _controllersMapping.GetOr(panelName, nullptr);
    if (!factory) {
        Log::Error("Panel {} not mapped to controller. Check LevelController.InitUiMapping()", panelName);
        return {};
    }
    const Template* prefab = GetPanelPrefab(panelName);
    if (!prefab)
        return {};
    GameObject& object = prefab->Instantiate(&parent);
    // Placed before the controller starts, so that OnInit already finds the object there.
    if (localPosition)
        object.SetLocalPosition(*localPosition);
    return PanelController::Start(factory(), &object, panelName);
}

GameObject* UiManager::InstantiateSubpanel(std::string_view subpanelName, GameObject& parent) {
    const Template* prefab = GetSubpanelPrefab(subpanelName);
    if (!prefab)
        return nullptr;
    GameObject& object = prefab->Instantiate(&parent);
    // WorldUIElement sets the layer of a world panel's objects only once, at its start; pieces
    // made later get it from their parent here.
    object.SetLayerRecursively(parent.Layer());
    return &object;
}

Handle<IPanelController> UiManager::Show(std::string_view panelName) {
    if (const Handle<IPanelController> shown = TryGet(panelName)) {
        if (!shown->Panel().IsClosing())
            return shown;
        Hide(panelName);
    }
    // OnInit runs inside Create, before the new controller is entered among the shown ones.
    Handle<IPanelController> controller = Create(panelName, *_root, nullptr);
    if (!controller)
        return {};
    // An ended controller can leave its entry behind; removing that first puts the id at the end
    // of the order.
    _shownScreens.Remove(panelName);
    _shownScreens[std::string(panelName)] = controller;
    EventPanelShown.Raise(*controller);
    return controller;
}

std::vector<std::string> UiManager::MappedPanels() const {
    std::vector<std::string> ids;
    for (const auto& [id, factory] : _controllersMapping)
        ids.push_back(id);
    return ids;
}

void UiManager::Hide(std::string_view panelName) {
    // A plain pointer, since the handle is empty after DeInit while the event below still needs
    // the controller, whose memory lasts out the frame.
    IPanelController* controller = TryGet(panelName).Get();
    if (!controller || controller->IsEnding())
        return;
    controller->DeInit();
    // Its ending may have shown a successor under the same id.
    if (!IsShown(panelName))
        _shownScreens.Remove(panelName);
    EventPanelHidden.Raise(*controller);
}

int UiManager::ShownScreensCount() const {
    // Entries whose controller ended without Hide remain in the map, so its size could count too
    // many.
    const auto isShown = [](const Screens::Entry& entry) { return static_cast<bool>(entry.second); };
    return static_cast<int>(std::ranges::count_if(_shownScreens, isShown));
}

Handle<IPanelController> UiManager::ShowWorld(std::string_view panelName, GameObject& parent, Vector3 localPosition) {
    const Handle<IPanelController> controller = Create(panelName, parent, &localPosition);
    // World panels that have ended stay listed until a later call gets here.
    std::erase_if(_shownWorldUi, [](const auto& panel) { return !panel; });
    _shownWorldUi.push_back(controller);
    return controller;
}

void UiManager::DeInitWorldPanel(const Handle<IPanelController>& panel) {
    IPanelController* controller = panel.Get();
    if (!controller || controller->IsEnding())
        return;
    // This is only logged: the panel is ended all the same.
    if (std::ranges::find(_shownWorldUi, panel) == _shownWorldUi.end())
        Log::Error("Trying to deinit panel that was not shown");
    controller->DeInit();
}

void UiManager::DestroyAllPanels() {
    // Walked as copies, since the end of one panel may end or show others.
    for (const auto& [id, screen] : Screens(_shownScreens))
        if (screen)
            screen->DeInit();
    _shownScreens.Clear();
    // The world panels end after this, so their OnDeInit can no longer create a panel by its id.
    _controllersMapping.Clear();
    for (const auto& panel : std::vector(_shownWorldUi))
        if (panel)
            panel->DeInit();
    _shownWorldUi.clear();
}

void UiManager::DeInit() {
    // Forgets the handles and the mapping but ends no panel; DestroyAllPanels does that.
    _shownScreens.Clear();
    _controllersMapping.Clear();
}

} // namespace Quillmere
