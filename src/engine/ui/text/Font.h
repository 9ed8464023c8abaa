#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A letter as distances to its edge: 128 on the edge, more inside. One field serves every size, and lowering the
// threshold gives a round outline.
struct GlyphField {
    static constexpr int TexelsPerEm = 72;
    static constexpr int Spread = 12; // texels from the edge to where the values end

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Texels; // top row first
    Rect Bounds;                      // in ems from the pen on the baseline
};

// The typeface of all labels. It measures in ems, and shows its own "missing" mark for a letter that it lacks.
class Font {
public:
    // Takes the bytes of an OpenType file; throws if they are none.
    explicit Font(std::string file);
    ~Font();

    float Advance(char32_t letter) const;
    float CapHeight() const { return _capHeight; }
    GlyphField Rasterise(char32_t letter) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace Engine
