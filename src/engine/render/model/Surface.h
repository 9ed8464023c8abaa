#pragma once

#include "engine/render/model/Bounds.h"
#include "engine/render/model/Shape.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The triangles of one primitive in its own space. For each triangle (a, b, c), cross(b - a, c - a) points outwards.
struct Surface {
    struct Point {
        glm::vec3 Position;
        glm::vec3 Normal;
    };

    std::vector<Point> Points;
    std::vector<std::uint32_t> Indices;
};

// Covers a form with as few triangles as keep its curves within `tolerance` of the true ones.
// A form that is not closed gets an inside as well, so that back faces can always be culled.
Surface Tessellate(const Form& form, float tolerance);

Bounds BoxAround(const Form& form);

// Whether a point lies at least `margin` deep in a form. Only convex forms answer yes.
bool Encloses(const Form& form, glm::vec3 point, float margin);

} // namespace Engine
