#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace Engine {

// Looks along its object's +z and fills the whole screen. Screen points are pixels and viewport points run from 0 to
// 1, both from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    bool Orthographic = false;
    // The vertical angle of a perspective camera, in degrees.
    float FieldOfView = 60;
    // Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float Near = 0.3f;
    float Far = 1000;
    LayerMask CullingMask = LayerMasks::All;
    // Cameras are drawn from the lowest depth to the highest.
    int Depth = 0;
    // Without one, it draws over what the cameras before it have drawn.
    std::optional<Color> Background;

    // The enabled cameras.
    static Roster<Camera>& All();

    float Aspect() const;
    Matrix4 ViewMatrix() const;
    // Into GL's clip space.
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    void Load(Fields& fields) override;
    void OnEnable() override { All().Join(*this, _seat); }
    void OnDisable() override { _seat.Leave(); }

private:
    Vector2 HalfViewAt(float distance) const;

    Roster<Camera>::Seat _seat;
};

} // namespace Engine
