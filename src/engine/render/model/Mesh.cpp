/*
 * Turns placed shapes into one triangle mesh in model space. SelectShapes filters them and
 * prepares each one's inverse placement and tolerance. AddShape then tessellates one shape at a
 * time and tests its placed vertices against the whole selection, so the selection must be
 * complete before the first shape is added. Only vertices of triangles that survive this test
 * enter the mesh.
 */
#include "engine/render/model/Mesh.h"

#include "engine/render/model/Surface.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// A shape with what is needed to go between its own space and the model's.
struct PlacedShape {
    const Shape* Source;
    glm::mat4 ToLocal;
    // The tolerance in the shape's own units: 0.02 under a largest scale of 4 becomes 0.005.
    float LocalTolerance;
};

bool BelongsTo(const Shape& shape, MeshPart part) {
    if (part == MeshPart::Shadow)
        return shape.CastsShadow();
    return shape.IsTranslucent() == (part == MeshPart::Translucent);
}

std::vector<PlacedShape> SelectShapes(std::span<const Shape> shapes, MeshPart part, float tolerance) {
    std::vector<PlacedShape> selected;
    for (const Shape& shape : shapes) {
        const glm::mat3 axes(shape.Placement);
        const glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
        const glm::vec3 extent = BoxAround(shape.Geometry).Extent * scale;
        // Half the longest side decides. At a tolerance of 0.1 a shape must reach beyond 0.1 to be
        // drawn, but beyond 0.18 to cast a shadow.
        const bool matters =
            std::max({extent.x, extent.y, extent.z}) > (part == MeshPart::Shadow ? 1.8f : 1.0f) * tolerance;
        // A placement flattened to zero volume has no inverse, so it is refused before
        // `glm::inverse` runs.
        if (BelongsTo(shape, part) && matters && glm::determinant(axes) != 0)
            selected.push_back(
                {&shape, glm::inverse(shape.Placement), tolerance / std::max({scale.x, scale.y, scale.z})});
    }
    return selected;
}

std::vector<MeshVertex> PlaceVertices(const Surface& surface, const Shape& shape) {
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(shape.Placement));
    // Adding a half makes the cast round instead of cutting off: 0.5 becomes 128, not 127.
    const glm::u8vec4 colour(glm::clamp(shape.Colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    std::vector<MeshVertex> vertices;
    vertices.reserve(surface.Points.size());
    for (const Surface::Point& point : surface.Points) {
        const bool isLit = !shape.Unlit && point.Normal != glm::vec3(0);
        vertices.push_back({glm::vec3(shape.Placement * glm::vec4(point.Position, 1)),
                            isLit ? glm::normalize(normalMatrix * point.Normal) : glm::vec3(0), colour});
    }
    return vertices;
}

// For each vertex, one bit for each of the first 64 other shapes that it is buried in.
std::vector<std::uint64_t> FindBurials(const std::vector<MeshVertex>& vertices, const PlacedShape& own,
                                       std::span<const PlacedShape> all) {
    std::vector<std::uint64_t> burials(vertices.size());
    std::uint64_t bit = 1;
    for (const PlacedShape& other : all) {
        // Shapes are told apart by address, so `own` has to be an element of `all`.
        if (&other == &own || other.Source->IsTranslucent())
            continue;
        bool buriesAny = false;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const glm::vec3 local(other.ToLocal * glm::vec4(vertices[i].Position, 1));
            if (Encloses(other.Source->Geometry, local, 2.5f * other.LocalTolerance)) {
                burials[i] |= bit;
                buriesAny = true;
            }
        }
        // Only a shape that buries something uses up a bit. After 64 of them the bit is shifted
        // out to zero, and later shapes mark nothing, so the triangles inside them are kept.
        bit <<= buriesAny ? 1 : 0;
    }
    return burials;
}

void AddShape(Mesh& mesh, const PlacedShape& shape, std::span<const PlacedShape> all) {
    constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();
    Surface surface = Tessellate(shape.Source->Geometry, shape.LocalTolerance);
    // A mirrored placement turns the winding around; reversing the list, 0 1 2 to 2 1 0, turns it
    // back.
    if (glm::determinant(glm::mat3(shape.Source->Placement)) < 0)
        std::reverse(surface.Indices.begin(), surface.Indices.end());
    const std::vector<MeshVertex> vertices = PlaceVertices(surface, *shape.Source);
    const std::vector<std::uint64_t> burials = FindBurials(vertices, shape, all);

    std::vector<std::uint32_t> merged(vertices.size(), Unused);
    for (std::size_t first = 0; first < surface.Indices.size(); first += 3) {
        const auto triangle = std::span(surface.Indices).subspan(first, 3);
        // All three corners must be in the same convex shape, or part of the triangle may show:
        // masks 01, 01 and 11 share a bit, but 01, 10 and 01 share none and stay.
        if (burials[triangle[0]] & burials[triangle[1]] & burials[triangle[2]])
            continue;
        for (const std::uint32_t index : triangle) {
            if (merged[index] == Unused) {
                merged[index] = static_cast<std::uint32_t>(mesh.Vertices.size());
                mesh.Vertices.push_back(vertices[index]);
            }
            mesh.Indices.push_back(merged[index]);
        }
    }
}

} // namespace

Mesh BuildMesh(std::span<const Shape> shapes, MeshPart part, float tolerance) {
    const std::vector<PlacedShape> selected = SelectShapes(shapes, part, tolerance);
    Mesh mesh;
    for (const PlacedShape& shape : selected)
        AddShape(mesh, shape, selected);
    return mesh;
}

} // namespace Engine
