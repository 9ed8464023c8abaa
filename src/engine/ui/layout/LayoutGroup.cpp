/*
 * Arranges child rectangles in two steps that subclasses supply. Measure sizes the children and
 * returns the space they need; the group then fits its own rectangle to that, and Place sets the
 * centres inside the result. The order matters: Place relies on the sizes, and in a grid on the
 * column count, that Measure left behind.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiTheme.h"

namespace Engine {

void LayoutGroup::Load(Fields& fields) {
    UiElement::Load(fields);
    fields.Read("padding", _padding);
    fields.Read("fit", _fit);
    if (const Json align = fields["align"])
        _align = ReadAlignment(align);
}

void LayoutGroup::Arrange() {
    if (!IsEnabled())
        return;
    _children.clear();
    // Children that are switched off, free or without a rectangle take up no space.
    for (const auto& child : Object().Children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->IsActiveSelf() && !rect->IsFree())
            _children.push_back(rect);

    const Vector2 needed = Measure(_children, Transform().Size() - _padding.Total());
    _fit.Apply(Transform(), needed + _padding.Total());
    Place(_children, _padding.Inside(Transform().LocalRect()), needed);
}

void LineLayout::Load(Fields& fields) {
    fields.Shorthand("spacing");
    LayoutGroup::Load(fields);
    fields.Read("spacing", _spacing);
    fields.Read("stretch", _stretch);
}

Vector2 LineLayout::Measure(const Children& children, Vector2 room) {
    const int across = 1 - _axis;
    // Along a fitted axis the group's length comes from its children, so there is no spare room to
    // share out.
    const auto grows = [this](const RectTransform& child) { return child.Grow() > 0 && !_fit.Along[_axis]; };
    const float gaps = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
    float spare = room[_axis] - gaps;
    float shares = 0;
    for (RectTransform* child : children) {
        child->Pin(_axis);
        if (_fit.Along[across])
            child->Pin(across);
        if (grows(*child))
            shares += child->Grow();
        else
            spare -= child->Size()[_axis];
    }

    Vector2 needed{0};
    needed[_axis] = gaps;
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        // In a room of 300 with spacing 10, a fixed child of 100 and two that grow by 1 and 2, 180
        // is spare: they get 60 and 120. If nothing is spare they shrink to 0. This child's own
        // share keeps the divisor above 0.
        if (grows(*child))
            size[_axis] = std::max(spare, 0.0f) * child->Grow() / shares;
        if (_stretch && !_fit.Along[across])
            size[across] = std::max(room[across], 0.0f);
        child->SetSize(size);
        needed[_axis] += size[_axis];
        needed[across] = std::max(needed[across], size[across]);
    }
    return needed;
}

void LineLayout::Place(const Children& children, const Rect& room, Vector2 needed) {
    const bool downwards = _axis == 1;
    const float direction = downwards ? -1 : 1;
    // The edge where the first child begins: left in a row, top in a column, as y points up. A
    // centred column needing 100 in a room from 0 to 300 starts at 150 + 50 = 200.
    float cursor = room.At(_align)[_axis] + needed[_axis] * ((downwards ? 1.0f : 0.0f) - _align[_axis]);
    for (RectTransform* child : children) {
        const Vector2 size = child->Size();
        Vector2 center = room.At(_align) + size * (0.5f - _align);
        center[_axis] = cursor + direction * size[_axis] * 0.5f;
        child->SetCenter(center);
        cursor += direction * (size[_axis] + _spacing);
    }
}

void Grid::Load(Fields& fields) {
    LayoutGroup::Load(fields);
    _cell = fields.Require("cell").As<Vector2>();
    fields.Read("spacing", _spacing);
    fields.Read("columns", _fixedColumns);
}

Vector2 Grid::Measure(const Children& children, Vector2 room) {
    for (RectTransform* child : children) {
        child->Pin(0);
        child->Pin(1);
        child->SetSize(_cell);
    }
    const Vector2 step = _cell + _spacing;
    const int count = static_cast<int>(children.size());
    // The last column needs no spacing after it, so one is added to the room. Cells of 100 with
    // spacing 10 in 320 give 330.5 / 110, so 3 columns. At least one remains in a narrow room, as
    // the count is a divisor below.
    _columns = _fixedColumns > 0 ? _fixedColumns : std::max(1, FloorToInt((room.x + _spacing.x + 0.5f) / step.x));
    const Vector2 cells(std::min(count, _columns), CeilToInt(static_cast<double>(count) / _columns));
    // Takes off the spacing after the last cell; without children that would turn negative.
    return count > 0 ? cells * step - _spacing : Vector2(0);
}

void Grid::Place(const Children& children, const Rect& room, Vector2 needed) {
    const Vector2 step = _cell + _spacing;
    const int count = static_cast<int>(children.size());
    const float top = room.At(_align).y + needed.y * (1 - _align.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / _columns;
        // Each row is aligned by its own width, so a short last row is centred or moved right by
        // itself.
        const float rowWidth = static_cast<float>(std::min(_columns, count - row * _columns)) * step.x - _spacing.x;
        const Vector2 firstCorner(room.At(_align).x - rowWidth * _align.x, top);
        // Rows count downwards from the top while y points up, hence the -1.
        children[i]->SetCenter(firstCorner + (Vector2(i % _columns, row) * step + _cell * 0.5f) * Vector2(1, -1));
    }
}

} // namespace Engine
