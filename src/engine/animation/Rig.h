#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Lifetime.h"

namespace Engine {

class GameObject;

// The pieces and properties that one animator's clips drive. It takes the pose in which it finds them as their rest:
// clips move, turn and scale a piece relative to that, and whatever a clip leaves alone goes back to it.
class Rig {
public:
    // Channels of pieces that the object lacks are left out, so that one animator serves several builds of a figure.
    Rig(const AnimatorController& controller, GameObject& root);

    // Switches to a state's clip, into which the present pose fades over `blend` seconds.
    void Begin(const AnimatorController::State& state, float blend);
    void Pose(float clipTime, float secondsPassed);

private:
    struct Binding {
        Lifetime Target;
        std::function<void(const Vector4&)> Set;
        // The track value that gives the rest pose.
        Vector4 Neutral{0};
        Vector4 Shown{0};
        Vector4 FadesFrom{0};
        const Track* Keys = nullptr;
        bool IsAngle = false;
        bool IsSwitch = false;
    };

    static Binding Bind(GameObject& piece, const std::string& property);

    std::vector<Binding> _bindings;
    float _blend = 0;
    float _sinceBegin = 0;
};

} // namespace Engine
