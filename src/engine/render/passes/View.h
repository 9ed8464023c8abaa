#pragma once

#include "engine/render/PixelRect.h"
#include "engine/render/model/Bounds.h"

#include <array>

namespace Engine {

// What a camera sees of the world on a target of a given size.
class View {
public:
    // How many pixels a curve may stray from its true course. Software drawing pays for every triangle, and at a pixel
    // of 540x960 the difference does not show.
    static constexpr float Fine = 0.3f, Coarse = 1.0f;

    View(const glm::mat4& worldToClip, glm::ivec2 size, float tolerancePixels = Fine);

    const glm::mat4& WorldToClip() const { return _worldToClip; }

    bool Sees(const Bounds& box) const;

    // The tolerance in world units at a place.
    float Tolerance(glm::vec3 at) const;

    // Grows with the distance from the camera.
    float Depth(glm::vec3 at) const;

    // The pixels that a box may touch.
    PixelRect Cover(const Bounds& box) const;

private:
    glm::mat4 _worldToClip;
    glm::mat4 _rows;
    glm::ivec2 _size;
    float _tolerancePixels;
    std::array<glm::vec4, 6> _planes;
};

} // namespace Engine
