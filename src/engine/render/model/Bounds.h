#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {

// A box along the axes, given by its middle and half its size.
struct Bounds {
    glm::vec3 Centre{0};
    glm::vec3 Extent{0};

    // The box around this one after it was moved, turned and scaled.
    Bounds Transformed(const glm::mat4& matrix) const {
        const glm::mat3 reach(glm::abs(glm::vec3(matrix[0])), glm::abs(glm::vec3(matrix[1])),
                              glm::abs(glm::vec3(matrix[2])));
        return {glm::vec3(matrix * glm::vec4(Centre, 1)), reach * Extent};
    }

    // One of the eight corners, numbered from 0.
    glm::vec3 Corner(int index) const {
        return Centre + Extent * (glm::vec3(index & 1, index >> 1 & 1, index >> 2 & 1) * 2.0f - 1.0f);
    }
};

} // namespace Engine
