/*
 * Builds a camera's matrices and converts points between world, viewport and screen, with or
 * without perspective. The conversions rest on the object's position and rotation and on
 * HalfViewAt, and the screen versions only scale the viewport ones by the screen's size. In
 * viewport and screen points, z is the distance along the viewing direction in world units, not a
 * depth buffer value.
 */
#include "engine/scene/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Roster<Camera>& Camera::All() {
    return Context::Get<Roster<Camera>>();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

// The object's scale is left out, so scaling a camera does not change its picture.
Matrix4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!Orthographic)
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far);
    // Any distance would do here, since the orthographic size ignores it.
    const Vector2 half = HalfViewAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = glm::inverse(Object().Rotation()) * (world - Object().Position());
    const Vector2 half = HalfViewAt(seen.z);
    // At distance zero a perspective view has no height, so the centre stands in. Behind the
    // camera x and y come out mirrored, so callers need to check that z is positive.
    return {half.y != 0 ? Vector2(seen) / half * 0.5f + 0.5f : Vector2(0.5f), seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

// With a field of view of 90 degrees and a distance of 10, half the height is 10, so a viewport y
// of 0.75 lies 5 units above the axis.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 seen((Vector2(viewport) * 2.0f - 1.0f) * HalfViewAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(Screen::Size(), 1));
}

// The ray starts on the near plane, so hit distances count from there and not from the camera.
// Near and Far must differ, or there is no direction to normalise.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, Near});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, Far}) - origin)};
}

void Camera::Load(Fields& fields) {
    fields.Read("orthographic", Orthographic);
    fields.Read("fieldOfView", FieldOfView);
    fields.Read("size", OrthographicSize);
    fields.Read("near", Near);
    fields.Read("far", Far);
    fields.Read("depth", Depth);
    fields.Read("background", Background);
    if (std::vector<int> layers; fields.Read("layers", layers)) {
        // A list replaces the mask instead of adding to it, so an empty one leaves no layers.
        CullingMask = 0;
        for (const int layer : layers)
            CullingMask |= MaskOf(layer);
    }
}

Vector2 Camera::HalfViewAt(float distance) const {
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

} // namespace Engine
