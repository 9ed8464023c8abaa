#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class Font;

// Collects the distance fields of letters in one image, each when it is first drawn.
class GlyphAtlas {
public:
    struct Glyph {
        Rect Bounds; // in ems from the pen; empty for a blank, and for what no longer fitted in
        Rect Uv;     // Min belongs to the bottom left of the bounds
    };

    const Glyph& Find(const Font& font, char32_t letter);
    GlyphImage Image() const { return {Size, _texels.data(), _revision}; }

private:
    static constexpr int Size = 1024;

    Glyph Add(const Font& font, char32_t letter);

    std::vector<std::uint8_t> _texels = std::vector<std::uint8_t>(Size * Size);
    std::unordered_map<char32_t, Glyph> _glyphs;
    Vector2Int _cursor{};
    int _shelfHeight = 0;
    std::uint32_t _revision = 1;
};

} // namespace Engine
