/*
 * Converts between angles, axes, quaternions and matrices, with fallbacks where a direction or an
 * angle is undefined.
 */
#include "engine/core/Math.h"

namespace Engine {

bool Approximately(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    // The tolerance is relative, about 0.001 near 1000. The tiny floor makes 0 equal to 0, which a
    // strict comparison with 0 would deny.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    Vector3 radians(std::asin(sinPitch), 0, 0);
    if (std::abs(sinPitch) < 0.999999f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are one and the same.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Brings -90 to 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = glm::normalize(forward);
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward`, so any level x axis would do.
    if (x == Vector3(0))
        x = {1, 0, 0};
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each argument is a column. Scaling the rotated axes is what puts the scale before the
    // rotation.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine
