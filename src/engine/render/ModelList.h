#pragma once

#include "engine/render/model/Bounds.h"

#include <span>
#include <vector>

namespace Engine {

class ShapeSet;

// How a piece differs from the colours it was painted in.
struct ModelLook {
    glm::vec4 Tint{1}; // Multiplies the colours, alpha included.
    float Flash = 0;   // At 1 the piece is pure white.
    float Opacity = 1;

    // This look on a piece that is part of something with the look `outer`.
    ModelLook Within(const ModelLook& outer) const {
        return {Tint * outer.Tint, glm::max(Flash, outer.Flash), Opacity * outer.Opacity};
    }
};

// One piece at one place in the world.
struct ModelInstance {
    const ShapeSet* Shapes;
    glm::mat4 World;
    Bounds Box;
    glm::vec4 Tint; // With the opacity in its alpha.
    float Flash;
    bool CastsShadow;
};

// The pieces that one camera is to draw. The shapes must live until the frame is drawn.
class ModelList {
public:
    // Pieces that cannot be seen, being clear or of no size, are dropped.
    void Add(const ShapeSet& shapes, const glm::mat4& world, const ModelLook& look = {}, bool castsShadow = false);
    void Clear() { _instances.clear(); }

    std::span<const ModelInstance> Instances() const { return _instances; }

private:
    std::vector<ModelInstance> _instances;
};

} // namespace Engine
