#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

// Writes triangles into a draw list, a shape at a time, and cuts each finished shape to the masks in force. Clipping
// here rather than on the GPU lets masks be round or turned, and keeps the whole UI in a few draw calls.
class UiMesh {
public:
    // Starts over on `list`, which is emptied.
    void Begin(UiDrawList& list, const Rect& screen);
    // What follows goes to these batches of the list.
    void WriteTo(std::vector<UiBatch>& batches) { _batches = &batches; }

    std::uint32_t Add(const UiVertex& vertex);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Hands over the triangles added since the last shape.
    void EndShape(int spritePage = -1);
    void AddModels(const GameObject& root, const Camera& camera);

    // A state of the clipping that `RestoreClip` goes back to.
    struct ClipState {
        std::size_t Edges;
        Rect Bounds;
    };
    ClipState SaveClip() const { return {_edges.size(), _bounds}; }
    void RestoreClip(const ClipState& state);
    // Keeps only what lies inside a convex outline, given in either direction.
    void ClipTo(std::span<const Vector2> outline);
    bool MayShow(const Rect& screenBounds) const { return !_bounds.Intersection(screenBounds).IsEmpty(); }

private:
    void ClipShape();
    void ClipTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    UiBatch& BatchFor(int spritePage);

    UiDrawList* _list = nullptr;
    std::vector<UiBatch>* _batches = nullptr;
    std::size_t _firstVertex = 0;
    std::size_t _firstIndex = 0;

    std::vector<Vector3> _edges; // a point p is inside where dot(edge.xy, p) + edge.z >= 0
    Rect _bounds;

    std::vector<Vector3> _cuttingEdges;
    std::vector<std::uint32_t> _uncut;
    std::vector<std::uint32_t> _polygon;
    std::vector<std::uint32_t> _nextPolygon;
};

} // namespace Engine
