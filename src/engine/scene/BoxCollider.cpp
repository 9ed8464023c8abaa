/*
 * Finds where rays enter turned and scaled boxes, and gathers the nearest of those hits. Enabled
 * colliders hold a seat in a shared roster; RaycastAll walks it, skips unwanted layers, calls
 * Intersect and keeps a sorted list in the caller's buffer. Raycast is the same walk with room for
 * one hit.
 */
#include "engine/scene/BoxCollider.h"

#include "engine/core/Context.h"
#include "engine/scene/Fields.h"

namespace Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const glm::mat3 axes(Object().WorldMatrix());
    // An object scaled to zero has no inverse, so it cannot be hit; a determinant that is not
    // finite is turned away too.
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vector3 origin = toLocal * (ray.Origin - Object().Position()) - Center;
    // The direction is not normalised here, so distances along the local ray equal those along the
    // world ray.
    const Vector3 direction = toLocal * ray.Direction;

    // Each axis narrows the stretch of the ray inside the box. For a box of size 2 at zero and a
    // ray from z = -5 along +z, the z axis gives 4 to 6, so it enters at 4.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(Size[axis]) / 2;
        // A ray parallel to these two faces would divide by zero; it either misses outright or is
        // not limited by this axis.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // A ray that starts at an earlier hit on this box may have been rounded to just inside it.
    constexpr float Skin = 1e-4f;
    return enter <= leave && enter >= -Skin ? std::optional(std::max(enter, 0.0f)) : std::nullopt;
}

void BoxCollider::Load(Fields& fields) {
    fields.Read("center", Center);
    fields.Read("size", Size);
    fields.Read("trigger", IsTrigger);
}

void BoxCollider::OnEnable() {
    Context::Get<Roster<BoxCollider>>().Join(*this, _seat);
}

std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers) {
    std::size_t count = 0;
    Context::Get<Roster<BoxCollider>>().ForEach([&](BoxCollider& collider) {
        if (!(layers & MaskOf(collider.Object().Layer())))
            return;
        const auto distance = collider.Intersect(ray);
        if (!distance || *distance > maxDistance)
            return;
        // Equal distances go after those already there. The end of the whole buffer is reached
        // only when it is full of hits at least as near, or has no room at all.
        const auto place = std::ranges::upper_bound(hits.first(count), *distance, {}, &RaycastHit::Distance);
        if (place == hits.end())
            return;
        count = std::min(count + 1, hits.size());
        // In a full buffer the farthest hit drops out: 2, 5, 9 and a new 4 become 2, 4, 5.
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {ray.At(*distance), *distance, &collider};
    });
    return hits.first(count);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RaycastHit nearest;
    return RaycastAll(ray, {&nearest, 1}, maxDistance, layers).empty() ? std::nullopt : std::optional(nearest);
}

} // namespace Engine
