#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// The sun, and the ambient light that fades from the ground's colour below to the sky's above. Colours are sRGB.
struct Light {
    glm::vec3 Sun{1.0f, 0.949f, 0.839f};
    glm::vec3 Sky{0.839f, 0.902f, 1.0f};
    glm::vec3 Ground{0.878f, 0.722f, 0.69f};
    glm::vec3 ToSun{-0.42f, 0.72f, -0.55f};
    float SunStrength = 0.70f;
    float AmbientStrength = 0.68f;
    bool CastsShadows = true;
};

} // namespace Engine
