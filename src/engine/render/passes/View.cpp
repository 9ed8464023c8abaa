/*
 * Answers questions of culling, detail and covered pixels for one camera, from its world-to-clip
 * matrix and target size alone. The matrix is also kept by rows, since a row dotted with a world
 * point gives one clip coordinate.
 */
#include "engine/render/passes/View.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr float NearestDistance = 0.01f;

} // namespace

// A point is in view where -w <= x, y, z <= w, and each plane is one of those six inequalities.
// They are built from `_rows`, which must therefore stay declared before `_planes`.
View::View(const glm::mat4& worldToClip, glm::ivec2 size, float tolerancePixels)
    : _worldToClip(worldToClip), _rows(glm::transpose(worldToClip)), _size(size),
      _tolerancePixels(tolerancePixels), _planes{_rows[3] + _rows[0], _rows[3] - _rows[0], _rows[3] + _rows[1],
                                                 _rows[3] - _rows[1], _rows[3] + _rows[2], _rows[3] - _rows[2]} {}

// Tests the corner farthest along each plane's normal, so a box just outside an edge of the view
// may still pass, but a visible one is not dropped.
bool View::Sees(const Bounds& box) const {
    return std::all_of(_planes.begin(), _planes.end(), [&](glm::vec4 plane) {
        return glm::dot(plane, glm::vec4(box.Centre, 1)) + glm::dot(glm::abs(glm::vec3(plane)), box.Extent) >= 0;
    });
}

// With a second row of length 2, a height of 1000 and a distance of 10, a unit spans 100 pixels,
// so 0.3 pixels are 0.003 units.
float View::Tolerance(glm::vec3 at) const {
    const float distance = std::max(glm::dot(_rows[3], glm::vec4(at, 1)), NearestDistance);
    const float pixelsPerUnit = glm::length(glm::vec3(_rows[1])) * static_cast<float>(_size.y) / 2 / distance;
    return _tolerancePixels / pixelsPerUnit;
}

// The row's constant is left out, so depths are good only for comparing within one view.
float View::Depth(glm::vec3 at) const {
    return glm::dot(glm::vec3(_rows[2]), at);
}

PixelRect View::Cover(const Bounds& box) const {
    const glm::vec2 size(_size);
    glm::vec2 low = size, high(0);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 clip = _worldToClip * glm::vec4(box.Corner(corner), 1);
        // Dividing by a w near or below zero would throw the corner to a wrong place, so such a
        // box claims the whole target.
        if (clip.w < NearestDistance)
            return {.Size = _size};
        const glm::vec2 pixel = glm::clamp(glm::vec2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f) * size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {glm::ivec2(low), glm::ivec2(glm::ceil(high)) - glm::ivec2(low)};
}

} // namespace Engine
