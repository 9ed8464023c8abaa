#pragma once

#include "game/ui/framework/Binds.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Quillmere {

class PanelController;

// The top of a screen, a popup or a piece of one. Its elements are the objects below it, found by their names, the
// nearest first. A panel inside it is one element, which keeps its own elements to itself. Where an element must go by
// another name than its object's, the template says so: `"Panel": {"_links": {"PopupAnimator": "."}}`.
//
// A panel keeps the controllers that drive it, and they end with it.
class Panel final : public Component {
public:
    Panel();
    ~Panel() override;

    // The object's panel. The top of a template need not name the component: it is added when it is missing.
    static Panel& Of(GameObject& object);

    // An element that is missing or of the wrong kind is logged, and the bind is then harmless.
    template <std::derived_from<IBind> T>
    T Bind(std::string_view bindName) const {
        T bind;
        if (GameObject* element = Element(bindName); element && !bind.Init(*element))
            ReportIncorrectBinding(bindName, typeid(T));
        return bind;
    }
    bool HasObjectToBind(std::string_view bindName) const { return Find(bindName) != nullptr; }
    // Logs and gives null when there is no such element.
    GameObject* Element(std::string_view bindName) const;

    // The id of the screen, popup or world panel that this one is, or lies in; empty when there is none.
    std::string_view ShownAs() const;

    // True when this panel, or one around it, is on its way out.
    bool IsClosing() const;
    void MarkClosing() { _closing = true; }

    void Load(Fields& fields) override;
    void OnDestroy() override;

private:
    friend class PanelController;

    const Panel* Outer() const;
    GameObject* Find(std::string_view bindName) const;
    void ReportIncorrectBinding(std::string_view bindName, const std::type_info& type) const;

    OrderedMap<std::string, Handle<GameObject>> _links;
    std::vector<std::unique_ptr<PanelController>> _controllers;
    bool _closing = false;
};

} // namespace Quillmere
