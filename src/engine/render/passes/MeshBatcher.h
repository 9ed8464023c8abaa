#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/ModelList.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/model/Mesh.h"

#include <optional>
#include <unordered_map>

namespace Engine {

// Turns pieces into few draw calls. It builds and keeps the mesh of each set of shapes at the levels of detail that
// were asked for. The meshes that weigh most in a frame are drawn instanced, one call each; all the others are moved
// into place on the processor and share one last call, so the number of calls does not grow with the scene.
class MeshBatcher {
public:
    // How the vertex shader in use must declare its inputs. It gets `Position()`, `Normal()` and `Colour()`; the
    // normal's length says how much the light matters, and is 0 on unlit shapes.
    static const std::string_view VertexInputs;

    explicit MeshBatcher(DrawStats& stats);

    // Queues a part of a piece, to be drawn within `tolerance` world units of its true shape.
    void Add(const ModelInstance& instance, MeshPart part, float tolerance);

    // Draws what was queued, in any order, with at most `mostCalls` calls.
    void Draw(std::size_t mostCalls);

    // Draws what was queued in the order of queueing, in one call. `Repeat` draws the same again.
    void DrawInOrder();
    void Repeat();

private:
    // One mesh, and the pieces that are to be drawn with it.
    struct Group {
        Mesh Triangles;
        std::optional<Gl::Geometry> OnCard;
        std::vector<const ModelInstance*> Queue;
    };
    struct InstanceData {
        glm::mat3x4 Rows{1};
        glm::vec4 Tint{1};
        float Flash = 0;
    };

    static Gl::Geometry MakeGeometry(Gl::Geometry::Usage usage);
    void DrawInstanced(Group& group);
    void Merge(const Mesh& mesh, const ModelInstance& instance);
    void DrawMerged();

    DrawStats& _stats;
    std::unordered_map<std::uint64_t, Group> _groups;
    std::vector<Group*> _queuedGroups;
    std::vector<std::pair<Group*, const ModelInstance*>> _queue;
    std::vector<InstanceData> _instanceData;
    Mesh _merged;
    std::size_t _mergedIndexCount = 0;
    Gl::Geometry _mergedOnCard;
};

} // namespace Engine
