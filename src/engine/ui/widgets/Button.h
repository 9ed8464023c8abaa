#pragma once

#include "engine/ui/widgets/Widget.h"

namespace Engine {

// A widget to click. It turns grey while it is not interactable.
class Button final : public Widget {
public:
    Button() : Widget(PressedScale) {}

    Event<> Clicked;
    Event<> PointerDown;

    void BeforePaint(Brush& brush) const override;

private:
    void OnPointerDown(Vector2) override { PointerDown.Raise(); }
    void OnClick() override { Clicked.Raise(); }
};

// A switch that a click flips. It can show one object while it is on and another while it is off.
class Toggle final : public Widget {
public:
    Toggle() : Widget(PressedScale) {}

    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises ValueChanged if that changes it.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Load(Fields& fields) override;

private:
    void OnClick() override { SetOn(!_isOn); }

    bool _isOn = false;
    Handle<GameObject> _whileOn;
    Handle<GameObject> _whileOff;
};

} // namespace Engine
