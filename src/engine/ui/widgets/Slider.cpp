/*
 * Turns the pointer's place along the track into a value from 0 to 1. SetValue redraws the fill
 * and the knob before it tells the listeners.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

void Slider::Load(Fields& fields) {
    Widget::Load(fields);
    _value = Clamp01(fields.Get("value", 0.0f));
    fields.Read("fill", _fill);
    fields.Read("knob", _knob);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // The new value is stored before the comparison, so a listener that reads Value already gets
    // it.
    if (std::exchange(_value, value) == value)
        return;
    Show();
    ValueChanged.Raise(value);
}

void Slider::OnPointerHeld(Vector2 screen) {
    const Rect track = Transform().LocalRect();
    if (const std::optional<Vector2> local = ToLocal(screen))
        SetValue(Share(local->x - track.Min.x, track.Width()));
}

void Slider::Show() {
    if (_fill)
        _fill->SetFillAmount(_value);
    if (_knob)
        _knob->SetAnchors({_value, _knob->AnchorMin().y}, {_value, _knob->AnchorMax().y});
}

} // namespace Engine
