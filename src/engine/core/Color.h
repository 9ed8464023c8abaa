#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class Json;

// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Reads "#RRGGBB", "#RRGGBBAA" or a name of the palette (the asset "Palette"). "ink@30" is ink at 30% opacity.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

void FromJson(const Json& json, Color& color);

} // namespace Engine
