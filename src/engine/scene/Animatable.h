#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// One property of a component as a clip sees it: up to four numbers. The default stands for "no such property".
struct AnimatedProperty {
    // Its present value, to which it returns in states that leave it alone.
    Vector4 Rest{0};
    std::function<void(const Vector4&)> Set;

    // For plain fields, whose change nobody needs to hear of.
    static AnimatedProperty Of(float& field) {
        return {Vector4(field), [&field](const Vector4& value) { field = value.x; }};
    }
    static AnimatedProperty Of(Vector4& field) {
        return {field, [&field](const Vector4& value) { field = value; }};
    }
    static AnimatedProperty Of(Color& field) {
        return {{field.R, field.G, field.B, field.A}, [&field](const Vector4& value) {
                    field = {value.x, value.y, value.z, value.w};
                }};
    }
};

// A component with properties that clips may drive, such as a model's "flash" or a group's "alpha". Components are
// asked before the object itself, so one that places its object can take over "at".
class Animatable {
public:
    virtual AnimatedProperty FindProperty(std::string_view name) = 0;

protected:
    ~Animatable() = default;
};

// A moment in a clip that has a name, and perhaps a number or a text to go with it.
struct ClipEvent {
    float Time = 0;
    std::string Name;
    int Number = 0;
    std::string Text;
};

// A component that hears the clip events of the animator on its own object. It ignores the names it does not know.
class ClipListener {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipListener() = default;
};

} // namespace Engine
