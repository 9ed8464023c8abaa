/*
 * Covers each kind of form with triangles, as finely as a tolerance asks, and gives its box and a
 * test for points inside it. Round forms become a profile of radius and height that is turned
 * about y, while boxes and extrusions lay out their own points. The builders append points in rows
 * for AddGrid to join. AddTriangle sets the winding from the normals and drops collapsed
 * triangles, so points may be repeated freely, but their normals must already face outwards.
 */
#include "engine/render/model/Surface.h"

#include "engine/core/Math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;
constexpr int FewestSegments = 4;
constexpr int MostSegments = 64;
// Neighbouring sides of an outline that meet at less than about 40 degrees are shaded as one curve.
constexpr float SmoothCornerCosine = 0.76f;

struct ProfilePoint {
    glm::vec2 Position; // (radius, height)
    glm::vec2 Normal;
};
using Profile = std::vector<ProfilePoint>;

int SegmentsOfCircle(float radius, float tolerance) {
    // A chord of a circle cut into n parts strays from it by about radius * Pi² / (2 * n²), and
    // this solves for n. Radius 1 at a tolerance of 0.01 gives 22.2, so 23 segments.
    const float ideal = Pi * std::sqrt(radius / (2 * tolerance));
    return CeilToInt(std::clamp<float>(ideal, FewestSegments, MostSegments));
}

// Takes the arc's share of a full circle: a quarter of 23 segments is 5.75, rounded to 6. Even the
// shortest arc gets one, as the callers divide by the count.
int SegmentsOfArc(float radius, float radians, float tolerance) {
    const float share = radians / (2 * Pi) * static_cast<float>(SegmentsOfCircle(radius, tolerance));
    return std::max(1, Saturate(std::round(share)));
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

glm::vec2 Direction(glm::vec2 vector) {
    const float length = glm::length(vector);
    // A vector too short to have a direction gives zero, which adds nothing where normals are
    // summed.
    return length > Tiny ? vector / length : glm::vec2(0);
}

// The outward normal of a side of a counter-clockwise outline.
glm::vec2 SideNormal(glm::vec2 from, glm::vec2 to) {
    // The side from (0, 0) to (1, 0) gives (0, -1), as the inside of the outline lies to its left.
    return Direction({to.y - from.y, from.x - to.x});
}

float SignedArea(const std::vector<glm::vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::uint32_t NextIndex(const Surface& surface) {
    return static_cast<std::uint32_t>(surface.Points.size());
}

// Winds the triangle to agree with its normals, and drops it if it has no area.
void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto &pointA = surface.Points[a], &pointB = surface.Points[b], &pointC = surface.Points[c];
    const glm::vec3 face = glm::cross(pointB.Position - pointA.Position, pointC.Position - pointA.Position);
    if (glm::length(face) < Tiny * 0.01f)
        return;
    if (glm::dot(face, pointA.Normal + pointB.Normal + pointC.Normal) < 0)
        std::swap(b, c);
    surface.Indices.insert(surface.Indices.end(), {a, b, c});
}

// Joins the points from `first` on, laid out row after row, into a sheet.
void AddGrid(Surface& surface, std::uint32_t first, std::size_t pointsPerRow) {
    const auto width = static_cast<std::uint32_t>(pointsPerRow);
    // Runs to the end of the surface, so it must be called before anything else is appended. Six
    // points in rows of three give 0 1 4, 0 4 3, 1 2 5 and 1 5 4, before any rewinding.
    for (std::uint32_t row = first; row + width < NextIndex(surface); row += width) {
        for (std::uint32_t at = row; at + 1 < row + width; ++at) {
            AddTriangle(surface, at, at + 1, at + width + 1);
            AddTriangle(surface, at, at + width + 1, at + width);
        }
    }
}

void AddInside(Surface& surface) {
    // A copy is read because the loops grow `surface`. Points are doubled to hold the opposite
    // normals, and walking the indices backwards reverses every triangle.
    const Surface outside = surface;
    const std::uint32_t offset = NextIndex(surface);
    for (const Surface::Point& point : outside.Points)
        surface.Points.push_back({point.Position, -point.Normal});
    for (auto index = outside.Indices.rbegin(); index != outside.Indices.rend(); ++index)
        surface.Indices.push_back(*index + offset);
}

// Angle 0 looks towards -z and a quarter turn towards -x. The normals have an angle of their own
// so that a flat facet can give both its edges the same one.
void AddMeridian(Surface& surface, const Profile& profile, float angle, float normalAngle) {
    const auto turned = [](glm::vec2 flat, float by) {
        return glm::vec3(-flat.x * std::sin(by), flat.y, -flat.x * std::cos(by));
    };
    for (const ProfilePoint& point : profile)
        surface.Points.push_back({turned(point.Position, angle), turned(point.Normal, normalAngle)});
}

Surface Revolve(const Profile& profile, int segments, float start = 0, float sweep = 2 * Pi) {
    Surface surface;
    // There is one meridian more than segments: after a full turn the last lies on the first, so
    // the grid closes without wrapping.
    for (int step = 0; step <= segments; ++step) {
        const float angle = start + sweep * Fraction(step, segments);
        AddMeridian(surface, profile, angle, angle);
    }
    AddGrid(surface, 0, profile.size());
    return surface;
}

Surface RevolveInFacets(const Profile& profile, int sides, float start, float sweep) {
    Surface surface;
    for (int side = 0; side < sides; ++side) {
        const float from = start + sweep * Fraction(side, sides), to = start + sweep * Fraction(side + 1, sides);
        const std::uint32_t first = NextIndex(surface);
        // Both edges take the normal of the facet's middle, so neighbours can't share points. With
        // four sides the first facet runs from 0 to 90 degrees and its normals stand at 45.
        AddMeridian(surface, profile, from, (from + to) / 2);
        AddMeridian(surface, profile, to, (from + to) / 2);
        AddGrid(surface, first, profile.size());
    }
    return surface;
}

// Adds a piece of an ellipse; angle 0 points away from the axis and a quarter turn points up.
void AddArc(Profile& profile, glm::vec2 centre, glm::vec2 radii, float from, float to, float tolerance) {
    const int steps = SegmentsOfArc(std::max(radii.x, radii.y), to - from, tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, Fraction(step, steps));
        const glm::vec2 unit(std::cos(angle), std::sin(angle));
        // The normal of an ellipse leans towards its shorter radius, hence the swap: radii of (2,
        // 1) at 45 degrees give (0.45, 0.89).
        profile.push_back({centre + unit * radii, Direction(unit * glm::vec2(radii.y, radii.x))});
    }
}

Surface Cover(const SphereForm&, float tolerance) {
    Profile profile;
    AddArc(profile, {0, 0}, {1, 1}, -Pi / 2, Pi / 2, tolerance);
    return Revolve(profile, SegmentsOfCircle(1, tolerance));
}

Surface Cover(const CapsuleForm& capsule, float tolerance) {
    Profile profile;
    // The grid also joins the end of the lower quarter to the start of the upper one, and that
    // band is the straight wall. At a length of zero it has no area and vanishes.
    AddArc(profile, {0, -capsule.Length / 2}, glm::vec2(capsule.Radius), -Pi / 2, 0, tolerance);
    AddArc(profile, {0, capsule.Length / 2}, glm::vec2(capsule.Radius), 0, Pi / 2, tolerance);
    return Revolve(profile, SegmentsOfCircle(capsule.Radius, tolerance));
}

Surface Cover(const RingForm& ring, float tolerance) {
    Profile profile;
    AddArc(profile, {ring.Radius, 0}, glm::vec2(ring.Tube), -Pi, Pi, tolerance);
    // Measured at the outer rim, where the segments stray furthest from the true circle.
    return Revolve(profile, SegmentsOfCircle(ring.Radius + ring.Tube, tolerance));
}

Surface Cover(const DomeForm& dome, float tolerance) {
    // The rim is entered twice, here facing down and again by the arc facing outwards, which keeps
    // the edge of the floor crisp.
    Profile profile{{{0, 0}, {0, -1}}, {{dome.Radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, {dome.Radius, dome.Height}, 0, Pi / 2, tolerance);
    return Revolve(profile, SegmentsOfCircle(dome.Radius, tolerance));
}

// Leaves out the points of a profile that bend it by less than the tolerance.
std::vector<glm::vec2> Simplified(const std::vector<glm::vec2>& points, float tolerance) {
    std::vector<glm::vec2> kept{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const glm::vec2 toPoint = points[i] - kept.back(), toNext = points[i + 1] - kept.back();
        // A point where the profile doubles back can lie exactly on the line and still matter,
        // like the middle one of (0, 0), (0, 2), (0, 1).
        const bool turnsBack = glm::dot(toPoint, toNext - toPoint) <= 0;
        // The cross product with a unit vector is the distance from the line: (1, 0.01) between
        // (0, 0) and (2, 0) is dropped at a tolerance of 0.02.
        if (turnsBack || std::abs(Cross(Direction(toNext), toPoint)) > tolerance)
            kept.push_back(points[i]);
    }
    kept.push_back(points.back());
    return kept;
}

Profile ShadeProfile(std::vector<glm::vec2> points, bool sharp) {
    // SideNormal needs a counter-clockwise outline, so the profile is closed along the axis to
    // find which way it runs, and reversed if that is clockwise.
    std::vector<glm::vec2> closedOnAxis = points;
    closedOnAxis.insert(closedOnAxis.end(), {{0, points.back().y}, {0, points.front().y}});
    if (SignedArea(closedOnAxis) < 0)
        std::reverse(points.begin(), points.end());

    Profile profile;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 before = i > 0 ? SideNormal(points[i - 1], points[i]) : glm::vec2(0);
        const glm::vec2 after = i + 1 < points.size() ? SideNormal(points[i], points[i + 1]) : glm::vec2(0);
        // A corner between two sides is entered once for each, so the shading breaks there: a
        // cylinder's 4 points become 6. The ends have only one side.
        if (sharp && i > 0 && i + 1 < points.size())
            profile.insert(profile.end(), {{points[i], before}, {points[i], after}});
        else
            profile.push_back({points[i], Direction(before + after)});
    }
    return profile;
}

Surface Cover(const LatheForm& lathe, float tolerance) {
    const Profile profile = ShadeProfile(Simplified(lathe.Profile, tolerance), lathe.Sharp || lathe.Sides > 0);
    const float start = glm::radians(lathe.ArcStart), sweep = glm::radians(lathe.ArcSweep);
    Surface surface = lathe.Sides > 0
                          ? RevolveInFacets(profile, lathe.Sides, start, sweep)
                          : Revolve(profile, SegmentsOfArc(BoxAround(lathe).Extent.x, sweep, tolerance), start, sweep);
    // An open surface shows its back. A full cylinder starts and ends on the axis and needs no
    // inside, but a bare wall from (1, 0) to (1, 2) gets one, as does a sweep short of 360
    // degrees.
    const bool endsOnAxis = lathe.Profile.front().x < Tiny && lathe.Profile.back().x < Tiny;
    if (lathe.ArcSweep < 360 || !(endsOnAxis || lathe.Profile.front() == lathe.Profile.back()))
        AddInside(surface);
    return surface;
}

// Limited to half the shortest side, or the core between the corners would have a negative size.
float CornerRadius(const BoxForm& box) {
    return std::min({box.Round, box.Size.x / 2, box.Size.y / 2, box.Size.z / 2});
}

Surface CoverSharpBox(glm::vec3 half) {
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0), across(0), along(0);
            normal[axis] = side;
            across[(axis + 1) % 3] = along[(axis + 2) % 3] = 1;
            const std::uint32_t first = NextIndex(surface);
            for (const glm::vec3 corner : {-across - along, across - along, along - across, across + along})
                surface.Points.push_back({(normal + corner) * half, normal});
            AddGrid(surface, first, 2);
        }
    }
    return surface;
}

// A sphere cut into eighths that are pushed apart to the corners: the stretched seams become edges and faces.
Surface Cover(const BoxForm& box, float tolerance) {
    const float radius = CornerRadius(box);
    if (radius < tolerance)
        return CoverSharpBox(box.Size / 2.0f);
    const glm::vec3 core = box.Size / 2.0f - radius;
    const int steps = std::clamp(Saturate(Pi / 4 * std::sqrt(radius / (2 * tolerance)) + 0.2f), 1, 8);
    // Each corner has steps + 1 columns, and one more repeats the first to close the loop: 2 steps
    // make 3 per corner and 13 in all.
    const std::uint32_t quarter = static_cast<std::uint32_t>(steps) + 1, width = 4 * quarter + 1;

    Surface surface;
    for (const float half : {-1.0f, 1.0f}) {
        for (int ring = 0; ring <= steps; ++ring) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90. Both have a
            // ring at the equator, and the band between these makes the upright faces.
            const float pitch = (Fraction(ring, steps) + std::min(half, 0.0f)) * Pi / 2;
            for (std::uint32_t column = 0; column < width; ++column) {
                const std::uint32_t corner = column / quarter % 4;
                const float yaw =
                    (static_cast<float>(corner) + Fraction(static_cast<int>(column % quarter), steps)) * Pi / 2;
                const glm::vec3 normal(std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                                       std::cos(pitch) * std::cos(yaw));
                // The signs of the quadrant that `yaw` is in: corner 0 is +x +z, 1 is +x -z, 2 is
                // -x -z and 3 is -x +z.
                const glm::vec3 side(corner < 2 ? 1 : -1, half, corner % 3 == 0 ? 1 : -1);
                surface.Points.push_back({core * side + normal * radius, normal});
            }
        }
    }
    AddGrid(surface, 0, width);
    // At each pole the ring has shrunk to the four corners of a rectangle, which the grid leaves
    // open. They lie `quarter` columns apart, and two triangles fill the gap.
    for (const std::uint32_t pole : {0u, NextIndex(surface) - width}) {
        AddTriangle(surface, pole, pole + quarter, pole + 2 * quarter);
        AddTriangle(surface, pole, pole + 2 * quarter, pole + 3 * quarter);
    }
    return surface;
}

// An ear is a convex corner whose triangle covers no other point that is left. Points at the same
// place as one of its corners are passed over, so a doubled point doesn't block it.
bool IsEar(const std::vector<glm::vec2>& outline, const std::vector<std::uint32_t>& left, std::size_t tip) {
    const glm::vec2 a = outline[left[(tip + left.size() - 1) % left.size()]], b = outline[left[tip]],
                    c = outline[left[(tip + 1) % left.size()]];
    const auto isCovered = [&](std::uint32_t index) {
        const glm::vec2 p = outline[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), isCovered);
}

// Fills a counter-clockwise outline, convex or not, by clipping its ears.
void AddCap(Surface& surface, const std::vector<glm::vec2>& outline, float z, float facing) {
    const std::uint32_t first = NextIndex(surface);
    for (const glm::vec2 point : outline)
        surface.Points.push_back({{point, z}, {0, 0, facing}});
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        std::size_t tip = 0;
        // If no corner is an ear, the last one is clipped all the same. Each round thus removes a
        // corner, and the loop is sure to end.
        while (tip + 1 < left.size() && !IsEar(outline, left, tip))
            ++tip;
        AddTriangle(surface, first + left[(tip + left.size() - 1) % left.size()], first + left[tip],
                    first + left[(tip + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

// Adds the line that runs over the rim from the front cap to the back cap at one corner of the outline.
void AddRib(Surface& surface, const ExtrusionForm& form, glm::vec2 corner, glm::vec2 push, glm::vec2 normal,
            int bevelSteps) {
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= bevelSteps; ++step) {
            // Without steps there is one point per side, already pushed out by the caller. With
            // one step, a depth of 2 and a bevel of 0.1, z runs -1.1, -1, 1, 1.1 and only the
            // middle two are pushed out.
            const float angle = bevelSteps == 0 ? 0 : (Fraction(step, bevelSteps) + std::min(side, 0.0f)) * Pi / 2;
            const float out = bevelSteps == 0 ? 0 : std::cos(angle);
            const float z = side * form.Depth / 2 + form.Bevel * (bevelSteps == 0 ? side : std::sin(angle));
            surface.Points.push_back({{corner + push * out, z}, {normal * std::cos(angle), std::sin(angle)}});
        }
    }
}

Surface Cover(const ExtrusionForm& form, float tolerance) {
    std::vector<glm::vec2> outline = form.Outline;
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    // A bevel too fine to see only widens the outline.
    const int bevelSteps = form.Bevel < 2.5f * tolerance ? 0 : form.Bevel < 12 * tolerance ? 1 : 3;

    Surface surface;
    std::vector<glm::vec2> cap;
    const std::size_t count = outline.size();
    // The first corner is visited again at the end to close the band, but enters the cap only
    // once.
    for (std::size_t i = 0; i <= count; ++i) {
        const glm::vec2 corner = outline[i % count];
        const glm::vec2 before = SideNormal(outline[(i + count - 1) % count], corner);
        const glm::vec2 after = SideNormal(corner, outline[(i + 1) % count]);
        const glm::vec2 middle = Direction(before + after);
        // The corner must move further than the bevel for its sides to move out by the bevel: at a
        // right angle 1 / 0.707, or 1.41 times as far. The limit of 0.7 stops spikes at sharper
        // corners.
        const glm::vec2 push = middle * form.Bevel / std::max(glm::dot(middle, after), 0.7f);
        const glm::vec2 base = bevelSteps == 0 ? corner + push : corner;
        // Sides that turn more sharply get two ribs in the same place, one with each side's
        // normal, which makes a crease.
        if (glm::dot(before, after) > SmoothCornerCosine) {
            AddRib(surface, form, base, push, middle, bevelSteps);
        } else {
            AddRib(surface, form, base, push, before, bevelSteps);
            AddRib(surface, form, base, push, after, bevelSteps);
        }
        if (i < count)
            cap.push_back(base);
    }
    // A row is one rib, so this width must match the number of points that AddRib adds.
    AddGrid(surface, 0, 2 * static_cast<std::size_t>(bevelSteps + 1));
    for (const float facing : {-1.0f, 1.0f})
        AddCap(surface, cap, facing * (form.Depth / 2 + form.Bevel), facing);
    return surface;
}

std::pair<glm::vec2, glm::vec2> Span(const std::vector<glm::vec2>& points) {
    glm::vec2 low = points.front(), high = low;
    for (const glm::vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

// Boxes in the form's own space, before placement. A capsule of radius 1 and length 4 reaches (1,
// 3, 1) from its middle.
struct Measure {
    Bounds operator()(const SphereForm&) const { return {.Extent = glm::vec3(1)}; }
    Bounds operator()(const BoxForm& box) const { return {.Extent = box.Size / 2.0f}; }
    Bounds operator()(const CapsuleForm& rod) const { return {.Extent = rod.Radius + glm::vec3(0, rod.Length / 2, 0)}; }
    Bounds operator()(const RingForm& ring) const { return {.Extent = ring.Tube + glm::vec3(1, 0, 1) * ring.Radius}; }
    Bounds operator()(const DomeForm& dome) const {
        return {{0, dome.Height / 2, 0}, {dome.Radius, dome.Height / 2, dome.Radius}};
    }
    Bounds operator()(const LatheForm& lathe) const {
        const auto [low, high] = Span(lathe.Profile);
        // The largest radius counts in all directions, so a part turn gets the box of the full
        // one.
        return {{0, (low.y + high.y) / 2, 0}, {high.x, (high.y - low.y) / 2, high.x}};
    }
    Bounds operator()(const ExtrusionForm& form) const {
        const auto [low, high] = Span(form.Outline);
        return {{(low + high) / 2.0f, 0}, glm::vec3((high - low) / 2.0f, form.Depth / 2) + form.Bevel};
    }
};

} // namespace

Surface Tessellate(const Form& form, float tolerance) {
    // Each alternative of `Form` needs a Cover for this visit and a call operator in Measure for
    // the next, or they don't compile.
    return std::visit([tolerance](const auto& exact) { return Cover(exact, tolerance); }, form);
}

Bounds BoxAround(const Form& form) {
    return std::visit(Measure{}, form);
}

// Works in the form's own space, so the point must be brought there first. Forms not handled here
// give false, which only leaves hidden triangles in a mesh.
bool Encloses(const Form& form, glm::vec3 point, float margin) {
    if (std::holds_alternative<SphereForm>(form))
        return glm::length(point) < 1 - margin;
    if (const auto* dome = std::get_if<DomeForm>(&form)) {
        const glm::vec3 radii = glm::vec3(dome->Radius, dome->Height, dome->Radius) - margin;
        // The radii are checked before the division, as a margin wider than the dome would make
        // them zero or negative.
        return point.y > margin && radii.x > 0 && radii.y > 0 && glm::length(point / radii) < 1;
    }
    if (const auto* box = std::get_if<BoxForm>(&form)) {
        // Measured against the plain chamfer, which is the least that a rounded edge is ever drawn as.
        const float radius = CornerRadius(*box);
        const glm::vec3 beyondCore = glm::max(glm::abs(point) - (box->Size / 2.0f - radius), 0.0f);
        return beyondCore.x + beyondCore.y + beyondCore.z < radius - Tiny;
    }
    return false;
}

} // namespace Engine
