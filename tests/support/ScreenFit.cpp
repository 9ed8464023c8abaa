#include "support/ScreenFit.h"

#include "drive/UiQueries.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/ui/framework/Panel.h"

#include <fmt/format.h>

#include <map>

namespace Testing {
namespace {

using namespace Engine;

// In pixels: what rounding, outlines and the slack of a line may leave over an edge.
constexpr float Slack = 1.5f;

bool IsInWorld(const GameObject& object) {
    return object.GetComponentInParent<Canvas>()->IsInWorld();
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        if (above == &ancestor)
            return true;
    return false;
}

// The outermost panel around the object: a screen, a popup or one world panel, with its sub-panels. What lies on no
// panel goes by its canvas.
const GameObject* PanelAround(const GameObject& object) {
    const GameObject* outermost = nullptr;
    const GameObject* above = &object;
    for (; !above->GetComponent<Canvas>(); above = above->Parent())
        if (above->GetComponent<Quillmere::Panel>())
            outermost = above;
    return outermost && !above->GetComponent<Quillmere::Panel>() ? outermost : above;
}

// Two texts that lie over each other, unless one belongs to the other, or one covers the other whole, as a button's
// look when it cannot be pressed covers its usual one.
bool Clash(const Drive::ShownLabel& a, const Drive::ShownLabel& b) {
    return !IsBelow(*a.Object, *b.Object) && !IsBelow(*b.Object, *a.Object) && !Holds(a.Ink, b.Ink) &&
           !Holds(b.Ink, a.Ink) && !a.Ink.Inset(Slack).Intersection(b.Ink.Inset(Slack)).IsEmpty();
}

std::optional<Rect> ShownRect(const Drive::ShownButton& button) {
    return Ui::UnmaskedRect(*button.Object, button.Object->GetComponent<RectTransform>()->LocalRect());
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

} // namespace

std::vector<std::string> FindMisfits() {
    std::vector<std::string> misfits;
    const Rect screen{{}, Screen::Size()};

    std::map<const GameObject*, std::vector<Drive::ShownLabel>> panels;
    for (Drive::ShownLabel& label : Drive::ShownLabels()) {
        if (!IsInWorld(*label.Object) && !Holds(screen, label.Ink))
            misfits.push_back(fmt::format("{}/{} \"{}\" leaves the screen at {}", label.Panel, label.Name, label.Text,
                                          Describe(label.Ink)));
        panels[PanelAround(*label.Object)].push_back(std::move(label));
    }
    for (const auto& [panel, labels] : panels)
        for (auto a = labels.begin(); a != labels.end(); ++a)
            for (auto b = a + 1; b != labels.end(); ++b)
                if (Clash(*a, *b))
                    misfits.push_back(fmt::format("{}: {} \"{}\" lies over {} \"{}\" at {}", a->Panel, a->Name, a->Text,
                                                  b->Name, b->Text, Describe(a->Ink.Intersection(b->Ink))));

    // The texts and buttons of the panels over the field.
    std::vector<std::pair<std::string, Rect>> overField;
    for (const auto& [panel, labels] : panels)
        for (const Drive::ShownLabel& label : labels)
            if (IsInWorld(*label.Object))
                overField.emplace_back(fmt::format("{}/{} \"{}\"", label.Panel, label.Name, label.Text), label.Ink);
    const std::vector<Drive::ShownButton> buttons = Drive::ShownButtons();
    for (const Drive::ShownButton& button : buttons)
        if (const std::optional<Rect> shown = IsInWorld(*button.Object) ? ShownRect(button) : std::nullopt)
            overField.emplace_back(fmt::format("{}/{}", button.Panel, button.Id), *shown);

    const std::vector<std::string> screens = Drive::ShownScreens();
    for (const Drive::ShownButton& button : buttons) {
        if (!button.Reachable || IsInWorld(*button.Object))
            continue;
        const std::optional<Rect> shown = ShownRect(button);
        // A button that covers the whole screen, to be tapped anywhere, may well reach past its edges.
        if (shown && !Holds(screen, *shown) && !Holds(*shown, screen))
            misfits.push_back(fmt::format("{}/{} leaves the screen at {}", button.Panel, button.Id, Describe(*shown)));
        // The field cannot be scrolled on from under the bottom screen's buttons along the bottom, as it can from under
        // those at the top; so those must leave the field's panels clear.
        if (!shown || screens.empty() || button.Panel != screens.front() || shown->Center().y > screen.Center().y)
            continue;
        for (const auto& [name, rect] : overField)
            if (const Rect under = rect.Intersection(shown->Inset(Slack)).Intersection(screen); !under.IsEmpty())
                misfits.push_back(
                    fmt::format("{} lies under {}/{} at {}", name, button.Panel, button.Id, Describe(under)));
    }
    return misfits;
}

} // namespace Testing
