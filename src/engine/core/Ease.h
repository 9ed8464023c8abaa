#pragma once

namespace Engine {

class Json;

// The ways to get from 0 to 1. "In" starts gently and "Out" ends gently; Back and Elastic overshoot on the way, and
// Hold stays at 0 until the very end. In JSON they start with a small letter: "outBack".
enum class Ease {
    Linear,
    Hold,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// Exactly 0 at and before a progress of 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float progress);

void FromJson(const Json& json, Ease& ease);

} // namespace Engine
