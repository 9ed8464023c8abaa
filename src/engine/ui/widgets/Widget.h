#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/UiElement.h"

#include <optional>

namespace Engine {

// Catches the touches inside its rectangle, so that they reach neither what lies behind it nor the field. Nothing else
// does: pictures and texts let the pointer through.
class Target : public UiElement {
public:
    virtual bool Catches(Vector2 local) const { return Transform().LocalRect().Inset(-_margin).Contains(local); }

    void Load(Fields& fields) override;

protected:
    // A point of the screen in the object's own units.
    std::optional<Vector2> ToLocal(Vector2 screen) const;

private:
    float _margin = 0;
};

// A target that the player can work. It gets the presses on itself and on the targets below it, and sinks a little
// while it is held.
class Widget : public Target {
public:
    bool Interactable = true;

    // It is enabled and interactable, and so is every group that it lies in.
    bool Responds() const;

    void Load(Fields& fields) override;
    void BeforePaint(Brush& brush) const override;

protected:
    static constexpr float PressedScale = 0.94f;

    explicit Widget(float pressedScale) : _pressedScale(pressedScale) {}

    virtual void OnPointerDown(Vector2 /*screen*/) {}
    virtual void OnPointerHeld(Vector2 /*screen*/) {}
    // The pointer went down and came up on it, and scrolled nothing in between.
    virtual void OnClick() {}
    // Whether it keeps a moving pointer that a scroll view around it would otherwise take over.
    virtual bool KeepsDrags() const { return false; }

private:
    friend class PointerRouter;

    void SetHeld(bool held);
    float Scale() const;

    float _pressedScale;
    bool _held = false;
    float _scaleAtChange = 1;
    double _changedAt = 0;
};

} // namespace Engine
