/*
 * Turns a piece and its look into an instance, with opacity folded into the tint's alpha.
 */
#include "engine/render/ModelList.h"

#include "engine/render/model/ShapeSet.h"

namespace Engine {

void ModelList::Add(const ShapeSet& shapes, const glm::mat4& world, const ModelLook& look, bool castsShadow) {
    const glm::vec4 tint = glm::clamp(look.Tint * glm::vec4(1, 1, 1, look.Opacity), 0.0f, 1.0f);
    const Bounds box = shapes.Box().Transformed(world);
    // A flat piece stays: extents of 1, 0 and 1 add up to 2.
    if (tint.a > 0 && box.Extent.x + box.Extent.y + box.Extent.z > 0)
        _instances.push_back({&shapes, world, box, tint, glm::clamp(look.Flash, 0.0f, 1.0f), castsShadow});
}

} // namespace Engine
