/*
 * Gives a rectangle its content's size along the chosen axes and keeps its size along the others.
 */
#include "engine/ui/layout/Fit.h"

#include "engine/core/Json.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Fit::Apply(RectTransform& rect, Vector2 content) const {
    for (const int axis : {0, 1})
        if (Along[axis])
            rect.Pin(axis);
    rect.SetSize(glm::mix(rect.Size(), content, Along));
}

void FromJson(const Json& json, Fit& fit) {
    // The position in the list serves as two bits: "height" is 2, which sets y alone.
    const int bits = json.AsEnum<int>({"none", "width", "height", "both"});
    fit.Along = {(bits & 1) != 0, (bits & 2) != 0};
}

} // namespace Engine
