#pragma once

#include <cstddef>

namespace Engine {

// What one frame asked of the graphics card, shadows and UI included.
struct DrawStats {
    int DrawCalls = 0;
    std::size_t Triangles = 0;

    void Count(std::size_t triangles) {
        ++DrawCalls;
        Triangles += triangles;
    }
};

} // namespace Engine
