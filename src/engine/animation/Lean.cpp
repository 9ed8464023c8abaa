/*
 * Poses an object each late update by cancelling its parent's local rotation, then applying a
 * fixed tilt and a heading of its own, which moves towards the parent's at a limited speed and
 * rests once it arrives.
 */
#include "engine/animation/Lean.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Lean::Load(Fields& fields) {
    fields.Shorthand("degrees");
    fields.Read("degrees", _degrees);
    fields.Read("turnSpeed", _degreesPerSecond);
}

void Lean::LateUpdate() {
    const GameObject* parent = Object().Parent();
    const Quaternion turned = parent ? parent->LocalRotation() : NoRotation;
    if (_settledFor == turned)
        return;
    const Vector3 back = turned * Vector3(0, 0, -1);
    const float wanted = glm::degrees(std::atan2(back.x, back.z));
    const float heading = _heading.value_or(wanted);
    // The remainder gives the shorter way round: from 170 to -170 it is 20, not -340.
    const float left = std::remainder(wanted - heading, 360.0f);
    const float stride = _degreesPerSecond * Time::Delta();
    const bool arrives = std::abs(left) <= stride;
    _heading = arrives ? wanted : heading + std::copysign(stride, left);
    _settledFor = arrives ? std::optional(turned) : std::nullopt;
    Object().SetLocalRotation(glm::inverse(turned) * Euler({_degrees, 0, 0}) * Euler({0, _heading.value(), 0}));
}

} // namespace Engine
