#pragma once

#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <vector>

namespace Engine {

class UiElement;

// Gives a scene object a rectangle that hangs on its parent's by two anchors. The pose stays the object's own: its
// origin is the pivot, and when the parent's rectangle changes it is only carried along by as much as its anchors
// moved. So whatever sets an object's position, rotation or scale directly has the last word.
class RectTransform final : public Component, public Animatable {
public:
    // The object's rectangle. One that has none yet gets one that fills its parent's.
    static RectTransform& Of(GameObject& object);

    // Null at the top of a canvas.
    RectTransform* Parent() const;

    // Around the pivot, in the object's own units.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    // By how much it is larger than the space between its anchors: its size, unless it stretches.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Moves it so that its rectangle has this middle in its parent's space.
    void SetCenter(Vector2 center);

    // Shares of the parent's rectangle, from its bottom left.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    // Stops stretching along an axis (0 is x), and keeps its size and place.
    void Pin(int axis);
    Vector2 Pivot() const { return _pivot; }

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const { return Object().TransformPoint({LocalRect().Center(), 0}); }

    // Its share of the room that a row or a column has left over.
    float Grow() const { return _grow; }
    // Rows, columns and grids leave it where it is.
    bool IsFree() const { return _free; }

    // The UI components of its object that have woken, in their order.
    const std::vector<UiElement*>& Elements() const { return _elements; }

    void Load(Fields& fields) override;
    void OnEnable() override { FollowParent(); }
    void OnParentChanged() override { FollowParent(); }
    AnimatedProperty FindProperty(std::string_view name) override;

private:
    friend class UiElement;

    void FollowParent();
    Vector2 AnchorPointIn(const Rect& parent) const { return parent.At(glm::mix(_anchorMin, _anchorMax, _pivot)); }
    void MoveBy(Vector3 distance);
    void ReportResize();

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{0};
    float _grow = 0;
    bool _free = false;

    Handle<RectTransform> _anchoredTo;
    Vector2 _anchorPoint{0}; // in the parent's space
    Vector2 _size{0};
    Vector3 _clipOffset{0}; // what an animation adds to wherever the layout puts it
    std::vector<UiElement*> _elements;
};

} // namespace Engine
