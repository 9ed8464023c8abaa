/*
 * Reads insets from JSON; a pair is repeated for the opposite sides, so [8, 4] becomes 8, 4, 8, 4.
 */
#include "engine/ui/Insets.h"

#include "engine/core/Json.h"

namespace Engine {

void FromJson(const Json& json, Insets& insets) {
    const bool isPair = json.IsArray() && json.Size() == 2;
    const Vector4 sides = isPair ? Vector4(json.As<Vector2>(), json.As<Vector2>()) : json.As<Vector4>();
    insets = {sides.x, sides.y, sides.z, sides.w};
}

} // namespace Engine
