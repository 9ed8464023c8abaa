/*
 * Gives each child with a RectTransform a single scale that starts at 1 and is lowered by every
 * axis on which it is too large.
 */
#include "engine/ui/layout/Shrink.h"

#include <algorithm>

namespace Engine {

void Shrink::Arrange() {
    const Vector2 room = Transform().Size();
    for (const auto& child : Object().Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (!rect)
            continue;
        const Vector2 size = rect->Size();
        float scale = 1;
        // A child of 200 by 90 in a room of 100 by 60 gets 0.5, not 0.67.
        for (int axis = 0; axis < 2; ++axis)
            if (size[axis] > room[axis])
                scale = std::min(scale, room[axis] / size[axis]);
        child->SetLocalScale(Vector3(scale, scale, 1));
    }
}

} // namespace Engine
