/*
 * Maps progress to an eased value. Evaluate settles the two ends itself, then picks a curve for
 * what lies between; the Out forms of the power and Back curves are their In forms turned round,
 * as 1 - in(1 - t).
 */
#include "engine/core/Ease.h"

#include "engine/core/Json.h"

namespace Engine {

namespace {

float InBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it gives 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + TenPercentOvershoot * (t - 1));
}

// A spring that swings three times and dies down.
float OutElastic(float t) {
    const float left = 1 - t;
    // The squared factor reaches 0 at t = 1, so the swing ends exactly on 1.
    return 1 - left * left * std::exp(-4 * t) * std::cos(6 * Pi * t);
}

// A fall and two bounces, each half as long as the one before.
float OutBounce(float t) {
    const float beat = t * 2.5f;
    if (beat < 1)
        return beat * beat;
    // Parabolas that touch 1 at beats 1, 2 and 2.5; between them they sink to 0.75 and then to
    // 0.9375.
    return beat < 2 ? 1 - (beat - 1) * (2 - beat) : 1 - (beat - 2) * (2.5f - beat);
}

float Square(float t) {
    return t * t;
}

float Cube(float t) {
    return t * t * t;
}

float InOut(float (*in)(float), float t) {
    // Each half runs the curve at double speed and half height. With Square, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // Keeps rounding out of the end values, and is the only way for Hold to reach 1.
    if (t == 0 || t == 1)
        return t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        return 0;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad:
        return Square(t);
    case Ease::OutQuad:
        return 1 - Square(1 - t);
    case Ease::InOutQuad:
        return InOut(Square, t);
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1 - Cube(1 - t);
    case Ease::InOutCubic:
        return InOut(Cube, t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

void FromJson(const Json& json, Ease& ease) {
    // The names stand in the order of the enumerators, so a new ease belongs at the same place in
    // both.
    ease = json.AsEnum<Ease>({"linear", "hold", "inSine", "outSine", "inOutSine", "inQuad", "outQuad", "inOutQuad",
                              "inCubic", "outCubic", "inOutCubic", "inBack", "outBack", "outElastic", "outBounce"});
}

} // namespace Engine
