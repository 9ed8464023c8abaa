#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Json;
class RectTransform;

// The axes along which a rectangle takes the size of its content.
struct Fit {
    glm::bvec2 Along{false};

    bool Any() const { return Along.x || Along.y; }
    void Apply(RectTransform& rect, Vector2 content) const;
};

// "none", "width", "height" or "both".
void FromJson(const Json& json, Fit& fit);

} // namespace Engine
