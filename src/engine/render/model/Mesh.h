#pragma once

#include "engine/render/model/Shape.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct MeshVertex {
    glm::vec3 Position;
    glm::vec3 Normal; // Zero on unlit shapes.
    glm::u8vec4 Colour;
};

// Many shapes merged into one list of triangles.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

// Which of a model's shapes a mesh is made of.
enum class MeshPart { Solid, Translucent, Shadow };

// Merges the shapes of one part, keeping within `tolerance` of their true surfaces. Shapes too small to matter at that
// tolerance, and triangles buried in a solid neighbour, are left out.
Mesh BuildMesh(std::span<const Shape> shapes, MeshPart part, float tolerance);

} // namespace Engine
