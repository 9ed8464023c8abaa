#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Json;

// Distances from the four sides of a rectangle, inwards.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
    Vector2 Total() const { return {Horizontal(), Vertical()}; }
    Rect Inside(const Rect& rect) const { return {rect.Min + Vector2(Left, Bottom), rect.Max - Vector2(Right, Top)}; }
};

// One number for all sides, [horizontal, vertical], or [left, top, right, bottom].
void FromJson(const Json& json, Insets& insets);

} // namespace Engine
