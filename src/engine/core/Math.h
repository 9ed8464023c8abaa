#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

// The world is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Quaternion NoRotation{1, 0, 0, 0};

// The one way from floating point to an integer: towards zero, clamped to the type's range, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
inline int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// `part` of `whole` as a share between 0 and 1; a zero divisor gives 0.
constexpr float Share(double part, double whole) {
    return whole != 0 ? Clamp01(static_cast<float>(std::clamp(part / whole, 0.0, 1.0))) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

bool Approximately(float a, float b);

// A vector too short to have a direction gives the zero vector.
Vector3 Normalized(Vector3 vector);

// Turns about z, then about x, then about y.
Quaternion Euler(Vector3 degrees);
// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
// The rotation that points +z along `forward`, which must not be zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

// An upright rectangle; `Min` is its bottom left corner.
struct Rect {
    Vector2 Min{0};
    Vector2 Max{0};

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // The point that lies a share of the way from the bottom left to the top right.
    Vector2 At(Vector2 share) const { return Min + Size() * share; }
    Rect Inset(float by) const { return {Min + by, Max - by}; }
    Rect Moved(Vector2 by) const { return {Min + by, Max + by}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Including(Vector2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, 0, 1};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
