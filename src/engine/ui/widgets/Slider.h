#pragma once

#include "engine/ui/widgets/Widget.h"

namespace Engine {

class Image;

// A value from 0 to 1, shown by the fill of an image and by a knob, from left to right. One that is not interactable
// is a progress bar, and lets the pointer through.
class Slider final : public Widget {
public:
    Slider() : Widget(1) {}

    Event<float> ValueChanged;

    float Value() const { return _value; }
    // Raises ValueChanged if that changes it.
    void SetValue(float value);

    bool Catches(Vector2 local) const override { return Interactable && Widget::Catches(local); }
    void Load(Fields& fields) override;
    void OnEnable() override { Show(); }

private:
    void OnPointerDown(Vector2 screen) override { OnPointerHeld(screen); }
    void OnPointerHeld(Vector2 screen) override;
    bool KeepsDrags() const override { return true; }
    void Show();

    float _value = 0;
    Handle<Image> _fill;
    Handle<RectTransform> _knob;
};

} // namespace Engine
