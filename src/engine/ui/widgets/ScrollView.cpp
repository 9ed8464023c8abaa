/*
 * Slides a child along one axis behind a mask. _offset says how far the content has moved from its
 * top or left end, and PlaceContent turns that into a position. During a drag, Drag sets the
 * offset and keeps a smoothed velocity; otherwise Update glides on with that velocity and springs
 * back from beyond an end. SetOffset jumps and stops the motion.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Rates are per second, speeds in canvas units per second.
constexpr float GlideDecay = 2.6f;
constexpr float BrakeDecay = 30;
constexpr float SpringRate = 14;
constexpr float VelocityFollowRate = 20;
constexpr float RestingSpeed = 12;
constexpr float AimableSpeed = 400;
constexpr float MaxPull = 260; // how far the content can be dragged beyond an end
constexpr float UnitsPerNotch = 160;

} // namespace

void ScrollView::Load(Fields& fields) {
    Target::Load(fields);
    _axis = fields.Get("horizontal", false) ? 0 : 1;
    fields.Shorthand("content");
    GameObject& content = fields.Resolve(fields.Require("content"));
    if (content.Parent() != &Object())
        fields.Fail("the content must be a child of the scroll view");
    _content = RectTransform::Of(content);
    if (!Object().GetComponent<Mask>())
        Object().AddComponent<Mask>();
}

// Content smaller than the window gives 0, so it has nowhere to scroll.
float ScrollView::Range() const {
    return _content ? std::max(0.0f, _content->Size()[_axis] - Transform().Size()[_axis]) : 0;
}

void ScrollView::SetOffset(float offset) {
    _offset = Clamped(offset);
    _velocity = 0;
    PlaceContent();
}

void ScrollView::OnDisable() {
    EndDrag();
    // Content pulled beyond an end goes straight back to it, without the spring.
    SetOffset(_offset);
}

void ScrollView::Update() {
    if (_dragStart || (_velocity == 0 && _offset == Clamped(_offset)))
        return;
    const float seconds = Time::UnscaledDelta();
    _offset += _velocity * seconds;
    const float beyond = std::clamp(_offset - Clamped(_offset), -MaxPull, MaxPull);
    // The exponential makes the decay independent of the frame rate: two steps of 10 ms slow it as
    // much as one of 20.
    _velocity *= std::exp(-(beyond == 0 ? GlideDecay : BrakeDecay) * seconds);
    if (std::abs(_velocity) < RestingSpeed)
        _velocity = 0;
    // The spring alone only ever gets closer, so the last half unit is snapped; the test at the
    // top needs the offset to be exactly in range.
    const bool arrived = _velocity == 0 && std::abs(beyond) < 0.5f;
    _offset = Clamped(_offset) + (arrived ? 0 : beyond * std::exp(-SpringRate * seconds));
    PlaceContent();
}

void ScrollView::Arrange() {
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (!_content)
        return;
    const Rect window = Transform().LocalRect();
    Vector2 center = window.Center();
    // Y points up: with the window's top at 300 and content 800 high, offset 0 centres it at -100,
    // and offset 50 lifts it to -50.
    if (_axis == 1)
        center.y = window.Max.y - _content->Size().y * 0.5f + _offset;
    else
        center.x = window.Min.x + _content->Size().x * 0.5f - _offset;
    _content->SetCenter(center);
}

bool ScrollView::Catch() {
    // Stops the glide at any speed, but reports only a fast one.
    return std::abs(std::exchange(_velocity, 0)) > AimableSpeed;
}

float ScrollView::Travel(Vector2 fromScreen, Vector2 toScreen) const {
    const Vector2 moved = ToLocal(toScreen).value_or(Vector2(0)) - ToLocal(fromScreen).value_or(Vector2(0));
    // Dragging up or to the left gives a positive travel, which reveals what lies further on.
    return _axis == 1 ? moved.y : -moved.x;
}

void ScrollView::BeginDrag() {
    _dragStart = _offset;
}

void ScrollView::Drag(float travel) {
    if (!_dragStart)
        return;
    const float wanted = *_dragStart + travel;
    const float beyond = wanted - Clamped(wanted);
    // The pull beyond an end stiffens: 520 units of travel show as 260 * 520 / 1040 = 130, and
    // MaxPull is approached but not reached.
    const float before = std::exchange(_offset, Clamped(wanted) + MaxPull * beyond / (std::abs(beyond) + 2 * MaxPull));
    // A step of no length would divide by zero.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        _velocity = Lerp(_velocity, (_offset - before) / seconds, VelocityFollowRate * seconds);
    PlaceContent();
}

void ScrollView::Spin(float notches) {
    // Goes through SetOffset, so the wheel ends a glide and cannot pull beyond an end.
    SetOffset(_offset - notches * UnitsPerNotch);
}

} // namespace Engine
