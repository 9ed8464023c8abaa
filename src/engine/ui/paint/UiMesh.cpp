/*
 * Collects shapes in the draw list given to Begin and cuts them to the current clip. Add, Triangle
 * and Quad only append; EndShape then clips whatever has come since the last shape and counts it
 * into a batch. The clip is a list of edges, to which each ClipTo adds, together with a bounding
 * rectangle for quick rejection.
 */
#include "engine/ui/paint/UiMesh.h"

#include <algorithm>

namespace Engine {
namespace {

// Zero or more is inside. The value is no distance, as it grows with the length of the edge; only
// its sign and ratios matter.
float Side(const Vector3& edge, Vector2 point) {
    return edge.x * point.x + edge.y * point.y + edge.z;
}

UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    UiVertex vertex = from;
    vertex.Position = glm::mix(from.Position, to.Position, t);
    vertex.Uv = glm::mix(from.Uv, to.Uv, t);
    vertex.Color = glm::mix(glm::vec4(from.Color), glm::vec4(to.Color), t) + 0.5f;
    return vertex;
}

} // namespace

void UiMesh::Begin(UiDrawList& list, const Rect& screen) {
    list.Vertices.clear();
    list.Indices.clear();
    list.WorldBatches.clear();
    list.ScreenBatches.clear();
    _list = &list;
    _batches = &list.ScreenBatches;
    _firstVertex = 0;
    _firstIndex = 0;
    _edges.clear();
    _bounds = screen;
}

std::uint32_t UiMesh::Add(const UiVertex& vertex) {
    _list->Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_list->Vertices.size() - 1);
}

void UiMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _list->Indices.push_back(a);
    _list->Indices.push_back(b);
    _list->Indices.push_back(c);
}

void UiMesh::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// A shape that is clipped away altogether gives its vertices back. BatchFor takes _firstIndex as
// the start of a new batch, so the marks move last.
void UiMesh::EndShape(int spritePage) {
    if (!_edges.empty() && _list->Indices.size() > _firstIndex)
        ClipShape();
    if (_list->Indices.size() > _firstIndex)
        BatchFor(spritePage).IndexCount += static_cast<std::uint32_t>(_list->Indices.size() - _firstIndex);
    else
        _list->Vertices.resize(_firstVertex);
    _firstVertex = _list->Vertices.size();
    _firstIndex = _list->Indices.size();
}

void UiMesh::AddModels(const GameObject& root, const Camera& camera) {
    UiBatch& batch = BatchFor(-1);
    // A batch with models accepts no further shapes, so whatever follows opens a new one.
    batch.Models = &root;
    batch.ModelCamera = &camera;
    batch.ModelClip = {_bounds.Min, _bounds.Max};
}

// A page of -1 fits any batch without models: pages -1, 2 and -1 share one, and a 3 after them
// opens another.
UiBatch& UiMesh::BatchFor(int spritePage) {
    const auto accepts = [&](const UiBatch& batch) {
        return !batch.Models && (spritePage < 0 || batch.SpritePage < 0 || batch.SpritePage == spritePage);
    };
    if (_batches->empty() || !accepts(_batches->back()))
        _batches->push_back({.FirstIndex = static_cast<std::uint32_t>(_firstIndex)});
    UiBatch& batch = _batches->back();
    batch.SpritePage = std::max(batch.SpritePage, spritePage);
    return batch;
}

void UiMesh::RestoreClip(const ClipState& state) {
    // Edges are only ever appended by ClipTo, so shortening the list is enough, provided that
    // clips are restored in reverse order.
    _edges.resize(state.Edges);
    _bounds = state.Bounds;
}

void UiMesh::ClipTo(std::span<const Vector2> outline) {
    Rect bounds{outline.front(), outline.front()};
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i] - outline.front();
        const Vector2 to = outline[(i + 1) % outline.size()] - outline.front();
        area += from.x * to.y - from.y * to.x;
        bounds = bounds.Including(outline[i]);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A negative area means a clockwise outline; turning its sides round puts the inside at
        // positive values either way. A counterclockwise side from (0, 0) to (10, 0) gives 20 at
        // (5, 2).
        const Vector2 along = (outline[(i + 1) % outline.size()] - outline[i]) * (area < 0 ? -1.0f : 1.0f);
        // The direction between two points that all but coincide is rounding noise.
        if (std::abs(along.x) + std::abs(along.y) > 0.01f)
            _edges.emplace_back(-along.y, along.x, along.y * outline[i].x - along.x * outline[i].y);
    }
    _bounds = _bounds.Intersection(bounds);
}

void UiMesh::ClipShape() {
    const std::span vertices = std::span(_list->Vertices).subspan(_firstVertex);
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const UiVertex& vertex : vertices)
        bounds = bounds.Including(vertex.Position);
    if (!MayShow(bounds)) {
        _list->Indices.resize(_firstIndex);
        return;
    }

    _cuttingEdges.clear();
    for (const Vector3& edge : _edges) {
        // The corner of the bounds that lies furthest out. If even this one is inside, the edge
        // cuts nothing and is left out.
        const Vector2 outermost(edge.x > 0 ? bounds.Min.x : bounds.Max.x, edge.y > 0 ? bounds.Min.y : bounds.Max.y);
        if (Side(edge, outermost) < 0)
            _cuttingEdges.push_back(edge);
    }
    if (_cuttingEdges.empty())
        return;

    // ClipTriangle appends to the same index list, so the old triangles are copied out first.
    _uncut.assign(_list->Indices.begin() + static_cast<std::ptrdiff_t>(_firstIndex), _list->Indices.end());
    _list->Indices.resize(_firstIndex);
    for (std::size_t i = 0; i < _uncut.size(); i += 3)
        ClipTriangle(_uncut[i], _uncut[i + 1], _uncut[i + 2]);
}

// Each edge cuts the polygon that the one before it left, which may gain a corner or vanish.
void UiMesh::ClipTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _polygon = {a, b, c};
    for (const Vector3& edge : _cuttingEdges) {
        _nextPolygon.clear();
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const UiVertex& from = _list->Vertices[_polygon[i]];
            const UiVertex& to = _list->Vertices[_polygon[(i + 1) % _polygon.size()]];
            const float fromSide = Side(edge, from.Position);
            const float toSide = Side(edge, to.Position);
            if (fromSide >= 0)
                _nextPolygon.push_back(_polygon[i]);
            // Sides of 3 and -1 cross at 0.75 of the way. Add may move the vertices in memory, so
            // from and to must not be used after it.
            if ((fromSide >= 0) != (toSide >= 0))
                _nextPolygon.push_back(Add(Between(from, to, fromSide / (fromSide - toSide))));
        }
        _polygon.swap(_nextPolygon);
    }
    // The polygon stays convex, so a fan fills it; fewer than three corners yield no triangle.
    for (std::size_t i = 2; i < _polygon.size(); ++i)
        Triangle(_polygon[0], _polygon[i - 1], _polygon[i]);
}

} // namespace Engine
