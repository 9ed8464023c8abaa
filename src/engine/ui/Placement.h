#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

// Where the plane of a UI object lies on screen: the pixels of its origin and of one unit along each of its axes.
struct Placement {
    Vector2 Origin{};
    Vector2 Right{1, 0};
    Vector2 Up{0, 1};

    Vector2 ToScreen(Vector2 local) const { return Origin + Right * local.x + Up * local.y; }

    // Square pixels a square unit; negative when mirrored.
    float Area() const { return Right.x * Up.y - Right.y * Up.x; }
    float PixelsPerUnit() const { return std::sqrt(std::abs(Area())); }
    bool IsFlat() const { return !(std::abs(Area()) > 1e-9f); }

    // Nothing when the object is scaled to nothing or seen from its edge.
    std::optional<Vector2> ToLocal(Vector2 screen) const {
        if (IsFlat())
            return std::nullopt;
        const Vector2 d = screen - Origin;
        return Vector2(d.x * Up.y - d.y * Up.x, Right.x * d.y - Right.y * d.x) / Area();
    }

    Rect ScreenBounds(const Rect& local) const {
        const Vector2 corner = ToScreen(local.Min);
        return Rect{corner, corner}
            .Including(ToScreen(local.Max))
            .Including(ToScreen({local.Min.x, local.Max.y}))
            .Including(ToScreen({local.Max.x, local.Min.y}));
    }

    // `inner` as seen through this one.
    Placement Around(const Placement& inner) const {
        return {ToScreen(inner.Origin), Right * inner.Right.x + Up * inner.Right.y,
                Right * inner.Up.x + Up * inner.Up.y};
    }
};

} // namespace Engine
