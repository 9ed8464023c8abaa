/*
 * Combines pixel rectangles, with any size of zero or less meaning empty.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Engine {

// A rectangle of whole pixels, counted from the bottom left.
struct PixelRect {
    glm::ivec2 Corner{0};
    glm::ivec2 Size{0};

    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }

    // Rectangles that are apart give a negative size: 0 to 4 and 6 to 8 give corner 6, size -2.
    PixelRect Intersection(const PixelRect& other) const {
        const glm::ivec2 corner = glm::max(Corner, other.Corner);
        return {corner, glm::min(Corner + Size, other.Corner + other.Size) - corner};
    }

    PixelRect Union(const PixelRect& other) const {
        // An empty rectangle must not stretch the result, so a default one can start a running
        // union.
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        const glm::ivec2 corner = glm::min(Corner, other.Corner);
        return {corner, glm::max(Corner + Size, other.Corner + other.Size) - corner};
    }
};

} // namespace Engine
