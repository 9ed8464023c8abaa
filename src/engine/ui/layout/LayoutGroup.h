#pragma once

#include "engine/ui/Insets.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/layout/Fit.h"

namespace Engine {

// Places the active children of its object in their order, and may take its own size from them. It does so again
// whenever a child comes, goes or changes its size.
class LayoutGroup : public UiElement {
public:
    const Insets& Padding() const { return _padding; }

    void Load(Fields& fields) override;
    void OnEnable() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }
    void OnChildResized() override { RequestLayout(); }
    void Arrange() final;

protected:
    using Children = std::vector<RectTransform*>;

    // Gives the children their sizes for the room there is, and says how much they need together.
    virtual Vector2 Measure(const Children& children, Vector2 room) = 0;
    virtual void Place(const Children& children, const Rect& room, Vector2 needed) = 0;

    Vector2 _align{0.5f};
    Fit _fit;

private:
    Insets _padding;
    Children _children;
};

// Children in one line.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }

    void Load(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vector2 Measure(const Children& children, Vector2 room) override;
    void Place(const Children& children, const Rect& room, Vector2 needed) override;

    int _axis;
    float _spacing = 0;
    bool _stretch = false;
};

// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

// From the top down.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

// Equal cells, filled row by row from the top. A last row that is not full is aligned on its own.
class Grid final : public LayoutGroup {
public:
    void Load(Fields& fields) override;

private:
    Vector2 Measure(const Children& children, Vector2 room) override;
    void Place(const Children& children, const Rect& room, Vector2 needed) override;

    Vector2 _cell{100};
    Vector2 _spacing{0};
    int _fixedColumns = 0; // 0 for as many as there is room for
    int _columns = 1;
};

} // namespace Engine
