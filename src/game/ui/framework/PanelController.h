#pragma once

#include "game/services/Service.h"
#include "game/ui/framework/Panel.h"
#include "game/ui/framework/Panels.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmere {

class ISubpanelController;

// Drives one panel. A controller binds its elements in `OnInit` and subscribes to what it needs:
//
//     void ClaimPopup::OnInit() {
//         _price = Bind("PriceText");
//         Localise("Header", "UI.Claim.Title");
//         BindButton("ClaimButton", "ClaimPopup_Claim", &ClaimPopup::OnClaim);
//         _topPanel = AddSubpanel<ResourcesTopPanel>("TopPanel");
//         Service::Timer().AddUpdateListener({this, &ClaimPopup::Refresh});
//     }
//
// There is nothing to undo: its listeners, tweens, routines and sub-panels end with it, and the object that was made
// for it is destroyed. Its memory lasts until the end of that frame, so a handler may end its own panel. Others keep a
// Handle to it.
class PanelController : public Tracked {
public:
    Quillmere::Panel& Panel() const { return *_panel; }
    GameObject& Object() const { return _panel->Object(); }
    // The id of the panel or sub-panel template that it was made for; empty on an element of another panel.
    const std::string& Id() const { return _id; }

    // Makes a controller for a panel that exists already, and leaves that in place when it ends. The arguments go to
    // its constructor.
    template <std::derived_from<PanelController> T, class... Args>
    static Handle<T> Attach(Quillmere::Panel& panel, Args&&... args) {
        return Start(std::make_unique<T>(std::forward<Args>(args)...), &panel.Object(), {});
    }

protected:
    virtual void OnInit() {}
    // For what must happen besides ending, such as telling others. Called once, while everything is still in place, but
    // not when the whole scene is unloaded.
    virtual void OnDeInit() {}

    // Does nothing the second time.
    void DeInit();
    bool IsEnding() const { return _ending; }

    // Becomes whichever kind of bind it is assigned to.
    class AnyBind {
    public:
        AnyBind(const Quillmere::Panel* panel, std::string_view name) : _source(panel), _name(name) {}
        template <std::derived_from<IBind> T>
        operator T() const {
            return _source ? _source->Bind<T>(_name) : T();
        }

    private:
        const Quillmere::Panel* _source;
        std::string_view _name;
    };

    AnyBind Bind(std::string_view element) const { return {_panel, element}; }
    // For an element that only some templates have: without it the bind stays unset, and nothing is logged.
    AnyBind BindOptional(std::string_view element) const {
        return {_panel->HasObjectToBind(element) ? _panel : nullptr, element};
    }
    template <std::derived_from<IBind> T>
    T Bind(std::string_view element) const {
        return _panel->Bind<T>(element);
    }
    // Logged and empty when there is none.
    Handle<GameObject> Element(std::string_view element) const { return _panel->Element(element); }

    // Sets a label once.
    template <class... Value>
    void Localise(std::string_view element, std::string_view key, const Value&... values) const {
        Bind<LocalisedLabelBind>(element).SetLocalisation(key, values...);
    }

    // A button with its id and the click sound.
    ActionBind BindButton(std::string_view element, std::string_view buttonId) const;
    // The handler is a method of this controller or a lambda.
    template <class Handler>
    ActionBind BindButton(std::string_view element, std::string_view buttonId, Handler handler) {
        const ActionBind button = BindButton(element, buttonId);
        button.Triggered += Own(std::move(handler));
        return button;
    }

    // A sub-panel on one of this panel's elements. Empty when the element is missing.
    template <std::derived_from<ISubpanelController> T, class... Args>
    Handle<T> AddSubpanel(std::string_view element, Args&&... args) {
        return Remember(Start(std::make_unique<T>(std::forward<Args>(args)...), _panel->Element(element), {}));
    }
    // A sub-panel from its own template, made below `parent`. Empty when either is missing.
    template <std::derived_from<ISubpanelController> T, class... Args>
    Handle<T> CreateSubpanel(std::string_view subpanelId, const Handle<GameObject>& parent, Args&&... args) {
        GameObject* object = InstantiateSubpanel(subpanelId, parent.Get());
        return Remember(Start(std::make_unique<T>(std::forward<Args>(args)...), object, subpanelId));
    }

private:
    friend class Quillmere::Panel;
    friend class UiManager;

    // What the bases of popups and screens do before OnInit and after OnDeInit, so that no subclass can forget it.
    virtual void BeforeInit() {}
    virtual void AfterDeInit() {}

    // With an id, the object was made for the controller and ends with it.
    template <class T>
    static Handle<T> Start(std::unique_ptr<T> controller, GameObject* object, std::string_view id) {
        const Handle<T> handle = controller.get();
        if (object)
            Init(std::move(controller), Quillmere::Panel::Of(*object), id);
        return handle;
    }
    static void Init(std::unique_ptr<PanelController> controller, Quillmere::Panel& panel, std::string_view id);
    static GameObject* InstantiateSubpanel(std::string_view subpanelId, GameObject* parent);

    template <class T>
    Handle<T> Remember(Handle<T> subpanel) {
        std::erase_if(_subpanels, [](const auto& kept) { return !kept; });
        _subpanels.emplace_back(subpanel);
        return subpanel;
    }

    template <class Class, class Method>
    Delegate<> Own(Method Class::*method) {
        return {static_cast<Class*>(this), method};
    }
    template <std::invocable Function>
    Delegate<> Own(Function function) {
        return {this, std::move(function)};
    }

    Quillmere::Panel* _panel = nullptr;
    std::string _id;
    std::vector<Handle<PanelController>> _subpanels;
    bool _ending = false;
};

// The controller of a screen, a popup or a world panel. The UiManager makes it and ends it.
class IPanelController : public PanelController {};

// The controller of a piece of a panel: a card, a shelf, a button. It ends with its maker, or earlier by `DeInit`.
class ISubpanelController : public PanelController {
public:
    using PanelController::DeInit;
};

// Ends a sub-panel, if it still exists.
template <std::derived_from<ISubpanelController> T>
void DeInitSubpanel(const Handle<T>& subpanel) {
    if (subpanel)
        subpanel->DeInit();
}

} // namespace Quillmere
