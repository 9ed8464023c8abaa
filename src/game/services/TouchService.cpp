/*
 * Feeds mouse and touch input through the same steps, which raise the public events. Each update
 * takes one path, chosen by the platform and, on mobile, by whether a finger is being followed.
 * Begin notes the start position and marks a possible click, CheckClick withdraws the mark, and
 * End reads it. While the service is disabled the pointer is still tracked, but no event is
 * raised.
 */
#include "game/services/TouchService.h"

#include "engine/input/Input.h"
#include "game/services/PlatformUtils.h"

namespace Quillmere {
namespace {

// A hundredth of the shorter screen side, squared to compare with a squared distance: 1080 pixels
// give a radius of 10.8 and a threshold of 116.64.
float ClickThreshold() {
    const float radius = 0.01f * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return radius * radius;
}

} // namespace

TouchService::TouchService() : _isMobile(PlatformUtils::IsMobile()), _clickThreshold(ClickThreshold()) {}

void TouchService::OnUpdate() {
    if (!_isMobile)
        UpdateMouse();
    else if (_isTouch)
        FollowFinger();
    else
        PickUpFinger();
}

void TouchService::DeInit() {
    OnTouchBegin.Clear();
    OnSwiped.Clear();
    OnTouchEnd.Clear();
    OnTouch.Clear();
    OnTouchHoldEnd.Clear();
}

void TouchService::UpdateKeyboard() {
    if (!Input::KeyWentDown(Key::Space))
        return;
    Begin(Input::Pointer().Position);
    End(Input::Pointer().Position);
}

void TouchService::UpdateMouse() {
    const PointerState& mouse = Input::Pointer();
    if (mouse.WentDown) {
        // Without this, the first held frame would report the way from the previous click's
        // position as a swipe.
        _oldMousePosition = mouse.Position;
        Begin(mouse.Position);
        Hold(mouse.Position);
    } else if (mouse.IsHeld) {
        Swipe(mouse.Position.x - _oldMousePosition.x);
        _oldMousePosition = mouse.Position;
        Hold(mouse.Position);
        CheckClick(mouse.Position);
    } else if (mouse.WentUp) {
        End(mouse.Position);
    }
}

void TouchService::PickUpFinger() {
    const auto touches = Input::Touches();
    // Only a finger that lands in this very frame is picked up; one that came down while another
    // was followed stays ignored.
    const auto touch = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
    if (touch == touches.end())
        return;
    _isTouch = true;
    _currentFingerId = touch->FingerId;
    Begin(touch->Position);
    Hold(touch->Position);
}

void TouchService::FollowFinger() {
    // Set again below only if the finger is still down, so one that drops out of the list without
    // an end phase also makes room for the next.
    _isTouch = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.FingerId != _currentFingerId || touch.Phase == TouchPhase::Began)
            continue;
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            End(touch.Position);
            continue;
        }
        _isTouch = true;
        if (touch.Phase == TouchPhase::Moved) {
            Swipe(touch.DeltaPosition.x);
            CheckClick(touch.Position);
        }
        Hold(touch.Position);
    }
}

void TouchService::Begin(Vector2 position) {
    if (!_isEnabled)
        return;
    _touchBeginPosition = position;
    _isClick = true;
    OnTouchBegin.Raise(position);
}

void TouchService::Swipe(float pixels) {
    if (_isEnabled)
        OnSwiped.Raise(pixels);
}

void TouchService::Hold(Vector2 position) {
    if (_isEnabled)
        OnTouch.Raise(position);
}

void TouchService::CheckClick(Vector2 position) {
    const Vector2 strayed = position - _touchBeginPosition;
    // The mark is not restored until the next Begin, so a pointer that strays and comes back is no
    // click.
    if (glm::dot(strayed, strayed) > _clickThreshold)
        _isClick = false;
}

void TouchService::End(Vector2 position) {
    if (!_isEnabled)
        return;
    // For a click, OnTouchEnd comes before OnTouchHoldEnd.
    if (_isClick)
        OnTouchEnd.Raise(position);
    OnTouchHoldEnd.Raise(position);
}

} // namespace Quillmere
