#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <variant>
#include <vector>

namespace Engine {

// A ball of radius 1.
struct SphereForm {};

// A box around the origin whose edges are rounded with the radius `Round`.
struct BoxForm {
    glm::vec3 Size{1};
    float Round = 0;
};

// A rod along y with round ends; `Length` leaves the ends out.
struct CapsuleForm {
    float Radius = 0;
    float Length = 0;
};

// A torus lying in xz.
struct RingForm {
    float Radius = 0;
    float Tube = 0;
};

// The upper half of an ellipsoid, closed below.
struct DomeForm {
    float Radius = 0;
    float Height = 0;
};

// A profile of (radius, height) turned about y. Angles are in degrees and start at the front (-z).
struct LatheForm {
    std::vector<glm::vec2> Profile;
    float ArcStart = 0;
    float ArcSweep = 360;
    int Sides = 0;      // That many flat facets; 0 is round.
    bool Sharp = false; // Keeps the profile's corners instead of shading smoothly across them.
};

// An outline in xy given depth along z, with a bevel added all around it.
struct ExtrusionForm {
    std::vector<glm::vec2> Outline;
    float Depth = 0;
    float Bevel = 0;
};

using Form = std::variant<SphereForm, BoxForm, CapsuleForm, RingForm, DomeForm, LatheForm, ExtrusionForm>;

// One painted primitive, placed in its model's space.
struct Shape {
    Form Geometry;
    glm::mat4 Placement{1};
    glm::vec4 Colour{1}; // sRGB; an alpha below 1 makes the shape translucent.
    bool Unlit = false;

    bool IsTranslucent() const { return Colour.a < 1; }
    bool CastsShadow() const { return !Unlit && !IsTranslucent(); }
};

} // namespace Engine
