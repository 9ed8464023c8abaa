/*
 * Reads keyframes from JSON, for single numbers and for four-part tracks alike. Both FromJson
 * overloads go through ReadKeys, which stores either one key for a bare value or the keys of a
 * list in order, and a curve may instead name an easing, which CurveOf expands. The overloads of
 * ReadValue are what tells the two kinds apart.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Color.h"
#include "engine/core/Json.h"

namespace Engine {

namespace {

void ReadValue(const Json& json, float& value) {
    value = json.As<float>();
}

void ReadValue(const Json& json, Vector4& value) {
    if (json.IsBool()) {
        value = Vector4(json.AsBool() ? 1 : 0);
    } else if (json.IsString()) {
        const auto colour = json.As<Color>();
        value = {colour.R, colour.G, colour.B, colour.A};
    } else if (json.IsArray() && json.Size() == 2) {
        value = {json.As<Vector2>(), 0, 0};
    } else if (json.IsArray() && json.Size() == 3) {
        value = {json.As<Vector3>(), 0};
    } else {
        value = json.As<Vector4>();
    }
}

template <class Value>
typename Keyframes<Value>::Key ReadKey(const Json& json) {
    if (!json.IsArray() || json.Size() < 2 || json.Size() > 3)
        json.Fail("a key is [time, value] or [time, value, easing]");
    typename Keyframes<Value>::Key key;
    key.Time = json.At(0).As<float>();
    ReadValue(json.At(1), key.To);
    // Without a named easing, true or false is held instead of taking the default InOutSine, which
    // would pass through fractions.
    if (json.Size() == 3)
        key.Approach = json.At(2).As<Ease>();
    else if (json.At(1).IsBool())
        key.Approach = Ease::Hold;
    return key;
}

template <class Value>
void ReadKeys(const Json& json, Keyframes<Value>& frames) {
    frames.Keys.clear();
    // The first element decides: [1, 2, 3] is one bare vector, [[0, 1], [2, 5]] is two keys. An
    // empty array leaves no keys, which evaluates to zero.
    if (!json.IsArray() || (json.Size() > 0 && !json.At(0).IsArray())) {
        ReadValue(json, frames.Keys.emplace_back().To);
        return;
    }
    for (const Json& item : json.Items()) {
        const auto key = ReadKey<Value>(item);
        // Evaluate takes the first span that ends after the asked time, so it relies on this
        // order. The first key may have any time.
        if (!frames.Keys.empty() && key.Time <= frames.EndTime())
            item.Fail("the times of the keys must rise");
        frames.Keys.push_back(key);
    }
}

} // namespace

Curve CurveOf(Ease ease) {
    return {{{0, 0}, {1, 1, ease}}};
}

void FromJson(const Json& json, Curve& curve) {
    if (json.IsString())
        curve = CurveOf(json.As<Ease>());
    else
        ReadKeys(json, curve);
}

void FromJson(const Json& json, Track& track) {
    ReadKeys(json, track);
}

} // namespace Engine
