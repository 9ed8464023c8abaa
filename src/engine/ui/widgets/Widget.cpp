/*
 * Maps screen points into a target's own units and animates how a held widget sinks. The animation
 * needs no update in each frame: SetHeld notes the time and the scale, and Scale works out the
 * present size from them when BeforePaint asks.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Brush.h"

namespace Engine {
namespace {

constexpr float PressSeconds = 0.06f;
constexpr float ReleaseSeconds = 0.18f;

} // namespace

void Target::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Read("margin", _margin);
}

std::optional<Vector2> Target::ToLocal(Vector2 screen) const {
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    const std::optional<CanvasView> view = canvas ? canvas->View() : std::nullopt;
    return view ? view->Place(Object()).ToLocal(screen) : std::nullopt;
}

bool Widget::Responds() const {
    // The walk starts at the widget's own object, so a group on that same object counts too. A
    // disabled group blocks nothing.
    for (const GameObject* above = &Object(); above; above = above->Parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    return Interactable && IsActiveAndEnabled();
}

void Widget::Load(Fields& fields) {
    Target::Load(fields);
    fields.Read("interactable", Interactable);
    fields.Read("press", _pressedScale);
}

void Widget::BeforePaint(Brush& brush) const {
    if (const float scale = Scale(); scale != 1)
        brush.ZoomAbout(Transform().LocalRect().Center(), scale);
}

void Widget::SetHeld(bool held) {
    // This comes first because Scale reads the two fields set below. A release halfway through a
    // press then starts from the present size instead of jumping.
    _scaleAtChange = Scale();
    _changedAt = Time::UnscaledElapsed();
    _held = held;
}

float Widget::Scale() const {
    const float share = Share(Time::UnscaledElapsed() - _changedAt, _held ? PressSeconds : ReleaseSeconds);
    const float goal = _held ? _pressedScale : 1;
    // OutBack runs past its goal before it settles, which a clamped interpolation would cut off.
    return share < 1 ? LerpUnclamped(_scaleAtChange, goal, Evaluate(_held ? Ease::OutQuad : Ease::OutBack, share))
                     : goal;
}

} // namespace Engine
