/*
 * Flattens a tree of JSON nodes into a list of placed, painted shapes. ReadNode works out a node's
 * placement and paint, then hands each mirrored, ringed and rowed copy to ReadCopy, which adds the
 * node's shape and calls ReadNode again for used files and children. An Inherited value carries
 * the state down this recursion; each level changes its own copy, so siblings don't affect one
 * another.
 */
#include "engine/render/model/ShapeReader.h"

#include "engine/core/Color.h"
#include "engine/core/Resources.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int DeepestNesting = 32;
// Also limits the sides of a lathe and the points of a star, which go through `Count` too.
constexpr int MostCopies = 256;
constexpr int ArchSegments = 8;

// What a node hands down to its children.
struct Inherited {
    Matrix4 Placement{1};
    // Must never be empty, since ReadCopy takes the copy number modulo its size.
    std::vector<Color> Colours{Color{}};
    std::size_t Copy = 0; // The sum of the copy numbers so far, which picks among the colours.
    float Opacity = 1;
    bool Unlit = false;
    int Depth = 0;
};

float Number(const Json& node, std::string_view key) {
    const Json value = node.Require(key);
    if (value.AsNumber() < 0)
        value.Fail("must not be negative");
    return value.As<float>();
}

int Count(const Json& value) {
    const int count = value.As<int>();
    if (count < 1 || count > MostCopies)
        value.Fail(fmt::format("must be between 1 and {}", MostCopies));
    return count;
}

std::vector<Vector2> Points(const Json& list, std::size_t fewest) {
    if (list.Size() < fewest)
        list.Fail(fmt::format("needs at least {} points", fewest));
    return list.As<std::vector<Vector2>>();
}

Vector2 OnCircle(float radius, float turns) {
    return radius * Vector2(std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi));
}

// `sharp` is only the default for a node that doesn't say: cylinders pass true, plain lathes
// false.
Form Lathe(const Json& node, std::vector<Vector2> profile, bool sharp) {
    const Vector2 arc = node.Get("arc", Vector2(0, 360));
    return LatheForm{std::move(profile), arc.x, arc.y, node["sides"] ? Count(node["sides"]) : 0,
                     node.Get("sharp", sharp)};
}

// The profile runs from the axis outwards, up and back to the axis, so both ends are closed. A
// height and radius of 2 give (0, -1), (2, -1), (2, 1), (0, 1). A common `radius` wins over
// `bottom` and `top`.
Form Cylinder(const Json& node) {
    const auto radius = [&](std::string_view end) { return Number(node, node["radius"] ? "radius" : end); };
    const float half = Number(node, "height") / 2;
    return Lathe(node, {{0, -half}, {radius("bottom"), -half}, {radius("top"), half}, {0, half}}, true);
}

Form Extrusion(const Json& node, std::vector<Vector2> outline) {
    return ExtrusionForm{std::move(outline), Number(node, "depth"), node.Get("bevel", 0.0f)};
}

// Outer and inner corners alternate, so five points make ten corners. The added quarter turn
// stands the first point upright.
std::vector<Vector2> StarOutline(const Json& node) {
    const int corners = 2 * (node["points"] ? Count(node["points"]) : 5);
    const float outer = Number(node, "radius"), inner = node.Get("inner", outer / 2);
    std::vector<Vector2> outline;
    outline.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i)
        outline.push_back(OnCircle(i % 2 ? inner : outer, 0.25f + Share(i, corners)));
    return outline;
}

std::vector<Vector2> ArchOutline(const Json& node) {
    const float radius = Number(node, "width") / 2, spring = Number(node, "height") - radius;
    std::vector<Vector2> outline;
    // With a width of 2 and a height of 3 the half circle runs from (1, 2) to (-1, 2), and these
    // two points add the feet. If the height is just the radius, the half circle itself ends on
    // the ground and feet would double its ends.
    if (spring > 0)
        outline = {{-radius, 0}, {radius, 0}};
    for (int i = 0; i <= ArchSegments; ++i)
        outline.push_back(Vector2(0, spring) + OnCircle(radius, Share(i, 2 * ArchSegments)));
    return outline;
}

Form ReadForm(const Json& node) {
    enum class Kind { Sphere, Box, Cylinder, Capsule, Ring, Dome, Lathe, Extrusion, Star, Arch };
    // The names must stand in the same order as the values of `Kind`.
    switch (node["shape"].AsEnum<Kind>(
        {"sphere", "box", "cylinder", "capsule", "ring", "dome", "lathe", "extrusion", "star", "arch"})) {
    case Kind::Sphere:
        return SphereForm{};
    case Kind::Box:
        return BoxForm{node.Require("size").As<Vector3>(), node.Get("round", 0.0f)};
    case Kind::Cylinder:
        return Cylinder(node);
    case Kind::Capsule:
        return CapsuleForm{Number(node, "radius"), Number(node, "length")};
    case Kind::Ring:
        return RingForm{Number(node, "radius"), Number(node, "tube")};
    case Kind::Dome:
        return DomeForm{Number(node, "radius"), Number(node, "height")};
    case Kind::Lathe:
        return Lathe(node, Points(node.Require("profile"), 2), false);
    case Kind::Extrusion:
        return Extrusion(node, Points(node.Require("outline"), 3));
    case Kind::Star:
        return Extrusion(node, StarOutline(node));
    case Kind::Arch:
        break;
    }
    return Extrusion(node, ArchOutline(node));
}

// A node without a row gets one unmoved place, so the loops in ReadNode still run once. A count of
// 3 and a step of (2, 0, 0) give offsets of 0, 2 and 4 along x.
std::vector<Matrix4> RowPlaces(const Json& row) {
    if (!row)
        return {Matrix4(1)};
    row.AllowOnly({"count", "step"});
    const Vector3 step = row.Require("step").As<Vector3>();
    std::vector<Matrix4> places;
    for (int i = 0, count = Count(row.Require("count")); i < count; ++i)
        places.push_back(Compose(step * static_cast<float>(i), NoRotation, Vector3(1)));
    return places;
}

// The ring may be a plain count or an object. The default step shares out a full turn: 4 copies
// stand at 0, 90, 180 and 270 degrees, about y unless an axis is given.
std::vector<Matrix4> RingPlaces(const Json& ring) {
    if (!ring)
        return {Matrix4(1)};
    const Json details = ring.IsObject() ? ring : Json();
    details.AllowOnly({"count", "start", "step", "axis"});
    const int count = Count(details ? details.Require("count") : ring);
    const float start = details.Get("start", 0.0f), step = details.Get("step", 360.0f / static_cast<float>(count));
    Vector3 axis(0);
    axis[details["axis"] ? details["axis"].AsEnum<int>({"x", "y", "z"}) : 1] = 1;
    std::vector<Matrix4> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        places.push_back(glm::mat4_cast(Euler(axis * (start + step * static_cast<float>(i)))));
    return places;
}

std::vector<Matrix4> MirrorPlaces(const Json& node) {
    if (!node.Get("mirror", false))
        return {Matrix4(1)};
    // The flip negates the determinant of the placement, which the mesh builder checks to put the
    // winding right.
    return {Matrix4(1), Compose(Vector3(0), NoRotation, {-1, 1, 1})};
}

// The nodes of a shared file of shapes, with its parameters filled in.
Json UsedNodes(const Json& node) {
    const Json file = Resources::LoadJson(node["use"].AsText());
    if (!file)
        node["use"].Fail("names no file of shapes");
    file.AllowOnly({"params", "shapes"});
    auto values = file.Get("params", OrderedMap<std::string, Json>());
    // Given values replace the file's defaults. A name that the file doesn't declare is an error,
    // so a misspelt one can't pass unnoticed.
    for (const auto& [name, value] : node["with"].Members()) {
        if (!file["params"][name].IsPresent())
            value.Fail("is not a parameter of these shapes");
        values[std::string(name)] = value;
    }
    return file.Require("shapes").Substitute(values);
}

// Takes the state by value and returns it changed. A colour replaces the inherited ones, while
// opacity multiplies: 0.5 within 0.5 gives 0.25.
Inherited Painted(const Json& node, Inherited state) {
    if (const Json colour = node["colour"])
        state.Colours =
            colour.IsArray() && colour.Size() > 0 ? colour.As<std::vector<Color>>() : std::vector{colour.As<Color>()};
    state.Opacity *= node.Get("opacity", 1.0f);
    node.Read("unlit", state.Unlit);
    // Used files count as levels too, which is what stops a file that uses itself. Nodes at the
    // top have depth 1, so 32 levels are accepted and the next one fails.
    if (++state.Depth > DeepestNesting)
        node.Fail("shapes are nested too deeply; does a file use itself?");
    return state;
}

void ReadNode(const Json& node, const Inherited& parent, std::vector<Shape>& shapes);

void ReadCopy(const Json& node, const Inherited& state, std::vector<Shape>& shapes) {
    if (node["shape"]) {
        // With three colours, copy 4 takes the second.
        const Color colour = state.Colours[state.Copy % state.Colours.size()];
        shapes.push_back(
            {ReadForm(node), state.Placement, {colour.R, colour.G, colour.B, colour.A * state.Opacity}, state.Unlit});
    }
    if (node["use"]) {
        for (const Json& used : UsedNodes(node).Items())
            ReadNode(used, state, shapes);
    }
    for (const Json& child : node["children"].Items())
        ReadNode(child, state, shapes);
}

void ReadNode(const Json& node, const Inherited& parent, std::vector<Shape>& shapes) {
    node.AllowOnly({"shape",   "at",     "turn",   "scale",   "children", "colour", "unlit", "opacity",
                    "mirror",  "ring",   "row",    "use",     "with",     "size",   "round", "radius",
                    "top",     "bottom", "height", "length",  "tube",     "arc",    "sides", "sharp",
                    "profile", "depth",  "bevel",  "outline", "points",   "inner",  "width"});
    const Matrix4 own =
        Compose(node.Get("at", Vector3(0)), Euler(node.Get("turn", Vector3(0))), node.Get("scale", Vector3(1)));
    const std::vector<Matrix4> row = RowPlaces(node["row"]), ring = RingPlaces(node["ring"]);
    Inherited state = Painted(node, parent);
    for (const Matrix4& side : MirrorPlaces(node)) {
        for (std::size_t around = 0; around < ring.size(); ++around) {
            for (std::size_t along = 0; along < row.size(); ++along) {
                // The rightmost factor acts first: the node's own scale, turn and shift, then the
                // row, the ring, the mirror and the parent. The node's own scale thus leaves the
                // row's step alone, and the ring swings the whole row around.
                state.Placement = parent.Placement * side * ring[around] * row[along] * own;
                // The mirror isn't counted, so both sides match in colour. Summing the ring and
                // row numbers makes two colours alternate in both directions.
                state.Copy = parent.Copy + around + along;
                ReadCopy(node, state, shapes);
            }
        }
    }
}

} // namespace

ShapeSet ReadShapes(const Json& nodes) {
    std::vector<Shape> shapes;
    for (const Json& node : nodes.Items())
        ReadNode(node, {}, shapes);
    return ShapeSet(std::move(shapes));
}

} // namespace Engine
