#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiElement.h"

#include <optional>

namespace Engine {

// How one canvas appears on screen at this moment.
struct CanvasView {
    const GameObject* Root = nullptr;
    const Camera* SeenBy = nullptr;
    bool InWorld = false;
    int Order = 0;
    float Distance = 0;
    Matrix4 WorldToScreen{1};

    // Flat when the object is behind the camera.
    Placement Place(const GameObject& object) const;
};

// The top of a tree of UI objects. A screen canvas is 1080 units wide, as tall as the screen's shape makes it, and
// keeps itself in front of its orthographic camera, if it has one. A world canvas stays where it is put, is seen by the
// first camera that sees its layer, and lies below all screen canvases.
class Canvas final : public UiElement {
public:
    static constexpr float ScreenWidth = 1080;
    static constexpr float LeastHeight = 1920;
    // A screen canvas's size in units: 1080 wide, or wider where a squat screen would leave it under 1920 tall.
    static Vector2 Size();

    // The enabled canvases.
    static Roster<Canvas>& All();

    bool IsInWorld() const { return _inWorld; }
    Camera* WorldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera);

    // Catches up with the screen and the camera.
    void Follow();
    // Nothing when its camera is off or does not see its layer, and for a world canvas that no camera sees.
    std::optional<CanvasView> View() const;

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

private:
    const Camera* FindCamera() const;

    bool _inWorld = false;
    int _order = 0;
    float _distance = 10;
    Handle<Camera> _camera;
    Roster<Canvas>::Seat _seat;
};

// Fades everything on and below its object, and can take it out of the pointer's reach.
class CanvasGroup final : public UiElement, public Animatable {
public:
    float Alpha = 1;
    // When false, its widgets still catch the pointer but do nothing.
    bool Interactable = true;
    // When false, the pointer goes through.
    bool BlocksPointer = true;
    bool Grey = false;

    void Load(Fields& fields) override;
    void BeforePaint(Brush& brush) const override;
    AnimatedProperty FindProperty(std::string_view name) override;
};

// Shows the objects below it only inside its rectangle, and hides the rest of them from the pointer.
class Mask final : public UiElement {
public:
    Rect Window() const { return Transform().LocalRect().Inset(_inset); }

    void Load(Fields& fields) override;
    void BeforeChildren(Brush& brush) const override;

private:
    float _radius = 0;
    float _inset = 0;
};

} // namespace Engine
