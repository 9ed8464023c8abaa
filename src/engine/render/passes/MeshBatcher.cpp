/*
 * Collects model pieces with Add and turns them into few draw calls. Add finds or builds the mesh
 * for a piece's shapes, part and level of detail, then queues the piece both under its mesh, for
 * Draw, and in one running list, for DrawInOrder. Draw gives heavy meshes an instanced call and
 * sends the rest through Merge, which moves vertices into world space. Both ways end in
 * DrawMerged, which empties the queues but keeps the built meshes. Queued instances are held by
 * pointer, so they must stay in place until then.
 */
#include "engine/render/passes/MeshBatcher.h"

#include "engine/core/Math.h"

#include "engine/render/model/ShapeSet.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Merging fewer vertices than this costs less than a draw call.
constexpr std::size_t LeastVerticesForOwnCall = 400;

// Dividing a world tolerance by the longest axis gives one in the mesh's own space: 0.01 at a
// scale of 2 becomes 0.005.
float LargestScale(const glm::mat4& world) {
    return std::sqrt(
        std::max({glm::dot(world[0], world[0]), glm::dot(world[1], world[1]), glm::dot(world[2], world[2])}));
}

bool IsMirrored(const ModelInstance& instance) {
    return glm::determinant(glm::mat3(instance.World)) < 0;
}

} // namespace

// The matrix rows arrive as the columns of a mat3x4, so the vector stands on the left. Cross
// products of the rows keep normals perpendicular to unevenly scaled surfaces. The length is then
// restored, and 1e-20 lets a zero normal stay zero instead of dividing by zero. Merge does
// matching sums on the processor, so change the two together.
const std::string_view MeshBatcher::VertexInputs = R"(
layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec4 meshColour;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;
layout(location = 7) in float flash;

vec3 Position() {
    return vec4(meshPosition, 1.0) * mat3x4(rowX, rowY, rowZ);
}
vec3 Normal() {
    vec3 turned = meshNormal * mat3(cross(rowY.xyz, rowZ.xyz), cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz));
    return turned * sqrt(dot(meshNormal, meshNormal) / (dot(turned, turned) + 1e-20)) * (1.0 - flash);
}
vec4 Colour() {
    vec4 colour = meshColour * tint;
    return vec4(mix(colour.rgb, vec3(1.0), flash), colour.a);
}
)";

MeshBatcher::MeshBatcher(DrawStats& stats)
    : _stats(stats), _mergedOnCard(MakeGeometry(Gl::Geometry::Usage::Streamed)) {}

Gl::Geometry MeshBatcher::MakeGeometry(Gl::Geometry::Usage usage) {
    using enum Gl::Attribute::Type;
    const Gl::Attribute vertex[] = {{0, 3, Float, offsetof(MeshVertex, Position)},
                                    {1, 3, Float, offsetof(MeshVertex, Normal)},
                                    {2, 4, NormalisedByte, offsetof(MeshVertex, Colour)}};
    // Locations 3 to 5 split the matrix into its three rows; all locations must match
    // VertexInputs.
    const Gl::Attribute instance[] = {{3, 4, Float, offsetof(InstanceData, Rows)},
                                      {4, 4, Float, offsetof(InstanceData, Rows) + sizeof(glm::vec4)},
                                      {5, 4, Float, offsetof(InstanceData, Rows) + 2 * sizeof(glm::vec4)},
                                      {6, 4, Float, offsetof(InstanceData, Tint)},
                                      {7, 1, Float, offsetof(InstanceData, Flash)}};
    return {usage, sizeof(MeshVertex), vertex, sizeof(InstanceData), instance};
}

void MeshBatcher::Add(const ModelInstance& instance, MeshPart part, float tolerance) {
    // Tolerances come in steps of half an octave, so that a piece that grows or comes closer is seldom built again.
    const float level = std::round(2 * std::log2(std::clamp(tolerance / LargestScale(instance.World), 1e-4f, 1e4f)));
    // A scaled tolerance of 0.005 gives 2 * log2 of about -15.3, so level -15 and a mesh built at
    // 2^-7.5, about 0.0055. Steps of four keep part values 0 to 3 apart within a level; negative
    // variants wrap round in the unsigned key.
    const auto variant =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(Saturate(level)) * 4 + static_cast<std::int64_t>(part));
    // An unordered_map does not move its elements when it grows, so the group pointers in the
    // queues stay valid.
    const auto [place, isNew] = _groups.try_emplace(instance.Shapes->Fingerprint() + variant);
    Group& group = place->second;
    if (isNew)
        group.Triangles = BuildMesh(instance.Shapes->Shapes(), part, std::exp2(level / 2));
    if (group.Queue.empty())
        _queuedGroups.push_back(&group);
    group.Queue.push_back(&instance);
    _queue.emplace_back(&group, &instance);
}

void MeshBatcher::Draw(std::size_t mostCalls) {
    const auto weight = [](const Group* group) { return group->Queue.size() * group->Triangles.Vertices.size(); };
    // Heaviest first, so that the limited calls go where they save the most merging. A listed
    // group has at least one queued piece, so Queue[0] exists.
    std::sort(_queuedGroups.begin(), _queuedGroups.end(), [&](const Group* a, const Group* b) {
        return std::pair(weight(a), a->Queue[0]) > std::pair(weight(b), b->Queue[0]);
    });
    // Starts at 1 to keep a call for the merged rest: with mostCalls at 36, at most 35 meshes are
    // instanced. Ten copies of a 40-vertex mesh weigh 400 and just qualify.
    std::size_t calls = 1;
    for (Group* group : _queuedGroups) {
        if (calls < mostCalls && weight(group) >= LeastVerticesForOwnCall) {
            ++calls;
            DrawInstanced(*group);
        } else {
            for (const ModelInstance* instance : group->Queue)
                Merge(group->Triangles, *instance);
        }
    }
    DrawMerged();
}

void MeshBatcher::DrawInOrder() {
    for (const auto& [group, instance] : _queue)
        Merge(group->Triangles, *instance);
    DrawMerged();
}

void MeshBatcher::DrawInstanced(Group& group) {
    auto& [mesh, onCard, queue] = group;
    // The mesh is uploaded on its first instanced draw and reused in later frames.
    if (!onCard) {
        onCard = MakeGeometry(Gl::Geometry::Usage::Static);
        onCard->Upload(std::as_bytes(std::span(mesh.Vertices)), mesh.Indices);
    }
    _instanceData.clear();
    // Transposing turns the rows of the world matrix into columns, and mat3x4 keeps the first
    // three; the fourth row is not needed to place a vertex.
    for (const ModelInstance* instance : queue) {
        // A mirror image needs its triangles wound the other way, which only merging can do.
        if (IsMirrored(*instance))
            Merge(mesh, *instance);
        else
            _instanceData.push_back({glm::mat3x4(glm::transpose(instance->World)), instance->Tint, instance->Flash});
    }
    onCard->DrawInstanced(mesh.Indices.size(), std::as_bytes(std::span(_instanceData)), _instanceData.size());
    _stats.Count(mesh.TriangleCount() * _instanceData.size());
}

void MeshBatcher::Merge(const Mesh& mesh, const ModelInstance& instance) {
    const glm::mat3 axes(instance.World);
    const glm::vec3 origin(instance.World[3]);
    const bool isMirrored = IsMirrored(instance);
    // The cross products carry the sign of the determinant, so a mirrored piece needs the -1 to
    // keep its normals pointing outwards.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (isMirrored ? -1.0f : 1.0f);
    const float litness = 1 - instance.Flash;
    const glm::vec4 colourScale = instance.Tint * glm::vec4(glm::vec3(litness), 1);
    // Colours are bytes here, so white is 255, and the 0.5 makes the truncating conversion round.
    // A byte of 100 with tint 0.5 and flash 0.2 gives 40 + 51 + 0.5, stored as 91.
    const glm::vec4 colourShift = glm::vec4(glm::vec3(255 * instance.Flash), 0) + 0.5f;

    const auto firstVertex = static_cast<std::uint32_t>(_merged.Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices) {
        const glm::vec3 normal = normalAxes * vertex.Normal;
        _merged.Vertices.push_back({origin + axes * vertex.Position,
                                    normal * (litness / std::sqrt(glm::dot(normal, normal) + 1e-20f)),
                                    glm::u8vec4(glm::vec4(vertex.Colour) * colourScale + colourShift)});
    }
    const std::size_t firstIndex = _merged.Indices.size();
    _merged.Indices.resize(firstIndex + mesh.Indices.size());
    const auto indices = std::span(_merged.Indices).subspan(firstIndex);
    std::transform(mesh.Indices.begin(), mesh.Indices.end(), indices.begin(),
                   [firstVertex](std::uint32_t index) { return firstVertex + index; });
    // Swapping two corners reverses the winding, so that culling still removes the back faces of a
    // mirrored piece.
    for (std::size_t first = 0; isMirrored && first < indices.size(); first += 3)
        std::swap(indices[first], indices[first + 1]);
}

void MeshBatcher::DrawMerged() {
    // The count outlives the cleared vectors because Repeat needs it. It is set even when nothing
    // was merged, so that Repeat does not draw an older batch.
    _mergedIndexCount = _merged.Indices.size();
    if (_mergedIndexCount > 0)
        _mergedOnCard.Upload(std::as_bytes(std::span(_merged.Vertices)), _merged.Indices);
    Repeat();

    _merged.Vertices.clear();
    _merged.Indices.clear();
    for (Group* group : _queuedGroups)
        group->Queue.clear();
    _queuedGroups.clear();
    _queue.clear();
}

void MeshBatcher::Repeat() {
    if (_mergedIndexCount == 0)
        return;
    // Merged vertices already hold their world place, tint and flash, so the one instance is the
    // default: identity rows, white tint, no flash.
    const InstanceData inPlace;
    _mergedOnCard.DrawInstanced(_mergedIndexCount, std::as_bytes(std::span(&inPlace, 1)), 1);
    _stats.Count(_mergedIndexCount / 3);
}

} // namespace Engine
