#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// Keeps a figure tipped away from the camera, so that its face shows, whichever way its parent is turned. The figure's
// front (-z) swings round to the parent's forward direction rather than snapping to it.
class Lean final : public Component {
public:
    void Load(Fields& fields) override;
    void LateUpdate() override;

private:
    float _degrees = 0;
    float _degreesPerSecond = 900;
    // Of the figure itself, 0 when it faces the viewer. Absent until it has been posed once.
    std::optional<float> _heading;
    // The parent's rotation to which the figure has finished turning.
    std::optional<Quaternion> _settledFor;
};

} // namespace Engine
