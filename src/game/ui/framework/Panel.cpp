/*
 * Finds a panel's elements by name, answers questions about the panels around it, and ends its
 * controllers when it is destroyed. Names go through the template's links first and then through
 * the objects below. The id and the closing state are passed down from outer panels by asking each
 * parent panel in turn.
 */
#include "game/ui/framework/Panel.h"

#include "engine/scene/Fields.h"
#include "game/ui/framework/UiManager.h"

#include <cxxabi.h>

namespace Quillmere {

Panel::Panel() = default;
Panel::~Panel() = default;

Panel& Panel::Of(GameObject& object) {
    Panel* panel = object.GetComponent<Panel>();
    return panel ? *panel : object.AddComponent<Panel>();
}

GameObject* Panel::Element(std::string_view bindName) const {
    GameObject* element = Find(bindName);
    if (!element)
        Log::Error("Panel {} not contains bind name: {}", Object().Name(), bindName);
    return element;
}

GameObject* Panel::Find(std::string_view bindName) const {
    // A link settles the name even if its object is gone: the result is then null, with no search.
    if (const Handle<GameObject>* linked = _links.Find(bindName))
        return linked->Get();

    std::vector<const GameObject*> searched{&Object()};
    // Goes level by level, so the nearest match wins. The loop uses an index because the vector
    // grows as it runs.
    for (std::size_t i = 0; i < searched.size(); ++i) {
        for (const auto& child : searched[i]->Children()) {
            if (child->Name() == bindName)
                return child.get();
            // An inner panel can itself match above, but its children are not searched.
            if (child->ChildCount() > 0 && !child->GetComponent<Panel>())
                searched.push_back(child.get());
        }
    }
    return Object().Name() == bindName ? &Object() : nullptr;
}

void Panel::ReportIncorrectBinding(std::string_view bindName, const std::type_info& type) const {
    // __cxa_demangle allocates with malloc, so std::free must release the name. On failure it
    // gives null, and the raw name is logged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Log::Error("Panel {} incorrect binding: {} to type {}", Object().Name(), bindName, name ? name.get() : type.name());
}

const Panel* Panel::Outer() const {
    // Starts at the parent, or the panel would find itself.
    const GameObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

std::string_view Panel::ShownAs() const {
    // The first controller that is an IPanelController gives the id; other controllers are passed
    // over.
    for (const auto& controller : _controllers)
        if (dynamic_cast<const IPanelController*>(controller.get()))
            return controller->Id();
    const Panel* outer = Outer();
    return outer ? outer->ShownAs() : std::string_view();
}

bool Panel::IsClosing() const {
    const Panel* outer = Outer();
    return _closing || (outer && outer->IsClosing());
}

void Panel::Load(Fields& fields) {
    for (const auto& [name, object] : fields["_links"].Members())
        _links[std::string(name)] = fields.Resolve(object);
}

void Panel::OnDestroy() {
    // A panel that goes with its scene calls no controller: the services that they rely on are gone.
    const bool sceneGoesOn = Service::Find<UiManager>() != nullptr;
    // Handles are collected first, so the loop does not depend on the list while controllers shut
    // down, and one that is gone by its turn is skipped.
    std::vector<Handle<PanelController>> controllers;
    controllers.reserve(_controllers.size());
    for (const auto& controller : _controllers)
        controllers.emplace_back(controller.get());
    for (const auto& controller : controllers) {
        if (controller && sceneGoesOn)
            controller->DeInit();
        else if (controller)
            controller->Expire();
    }
}

} // namespace Quillmere
