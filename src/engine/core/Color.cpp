/*
 * Turns text into a colour by peeling off an opacity suffix, then reading the rest as hex digits
 * or looking it up in the palette. Parse reports bad text as nullopt, which FromJson turns into a
 * failure at that JSON value.
 */
#include "engine/core/Color.h"

#include "engine/core/Resources.h"
#include "engine/core/Text.h"

#include <charconv>

namespace Engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means that a character is not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Opaque alpha is appended, so both forms share one layout: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // The suffix replaces any alpha that the colour already has: "#FF800080@50" ends up with 0.5.
    if (const std::size_t at = text.rfind('@'); at != std::string_view::npos) {
        const auto color = Parse(text.substr(0, at));
        const auto percent = ParseNumber<float>(text.substr(at + 1));
        return color && percent ? std::optional(color->WithAlpha(*percent / 100)) : std::nullopt;
    }
    if (text.starts_with('#'))
        return ParseHex(text);
    const Json entry = Resources::LoadJson("Palette")[text];
    // A palette entry must itself be hex; it cannot name another entry or carry a suffix.
    return entry.IsString() ? ParseHex(entry.AsText()) : std::nullopt;
}

void FromJson(const Json& json, Color& color) {
    const auto parsed = Color::Parse(json.AsText());
    if (!parsed)
        json.Fail(fmt::format("\"{}\" is neither in the palette nor a hex colour", json.AsText()));
    color = *parsed;
}

} // namespace Engine
