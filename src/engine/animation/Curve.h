#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// A value over time, given by keys in rising order of time. Before the first key and after the last it stays level;
// without keys it is zero.
template <class Value>
struct Keyframes {
    struct Key {
        float Time = 0;
        Value To{0};
        // How the value gets here from the key before.
        Ease Approach = Ease::InOutSine;
    };

    std::vector<Key> Keys;

    Value Evaluate(float time) const {
        if (Keys.empty())
            return Value{0};
        if (!(time > Keys.front().Time))
            return Keys.front().To;
        for (std::size_t i = 1; i < Keys.size(); ++i) {
            const Key& from = Keys[i - 1];
            const Key& to = Keys[i];
            if (time < to.Time)
                return LerpUnclamped(from.To, to.To,
                                     Engine::Evaluate(to.Approach, (time - from.Time) / (to.Time - from.Time)));
        }
        return Keys.back().To;
    }

    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

// One number over time, usually over the span from 0 to 1.
using Curve = Keyframes<float>;
// Up to four numbers over time: a vector, a colour or a switch.
using Track = Keyframes<Vector4>;

// The curve that an easing draws from (0, 0) to (1, 1).
Curve CurveOf(Ease ease);

// Keys are written [[time, value], [time, value, "easing"], ...]; a bare value never changes. A curve may also be just
// the name of an easing. A track's value is a number, a vector, a colour, or true or false.
void FromJson(const Json& json, Curve& curve);
void FromJson(const Json& json, Track& track);

} // namespace Engine
