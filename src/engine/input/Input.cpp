/*
 * Turns a stream of pointer events into one state per frame, for the pointer and for each finger.
 * Push only queues; BeginFrame clears what lasts a single frame, then feeds events to both states
 * until MustWait holds one back, and with it all those behind. Keys, text and wheel do not wait in
 * that queue: whatever came since the last frame is shown at once.
 */
#include "engine/input/Input.h"

#include <map>

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

bool HasLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

} // namespace

void Input::CancelPresses() {
    Input& input = Self();
    // Later finds replace earlier ones, as queued positions are newer than those already shown.
    // The cancels join the end of the queue, so a press still waiting there is shown before it is
    // ended.
    std::map<int, Vector2> lastSeen{{input._pointerSource, input._pointer.Position}};
    for (const Touch& touch : input._touches)
        lastSeen[touch.FingerId] = touch.Position;
    for (const PointerEvent& event : input._queue)
        lastSeen[event.Source] = event.Position;
    for (const auto& [source, position] : lastSeen)
        Push({Kind::Cancel, position, source});
}

void Input::BeginFrame() {
    Input& input = Self();
    input._frame = std::exchange(input._next, {});
    input._pointer.WentDown = input._pointer.WentUp = input._pointer.WasCanceled = false;
    std::erase_if(input._touches, HasLifted);
    // Only the finger and its position carry over; the delta starts again from zero.
    for (Touch& touch : input._touches)
        touch = {touch.FingerId, TouchPhase::Stationary, touch.Position};

    for (; !input._queue.empty() && !input.MustWait(input._queue.front()); input._queue.pop_front()) {
        input.ApplyToPointer(input._queue.front());
        input.ApplyToTouches(input._queue.front());
    }
}

// A frame shows a press or a release at the place where it happened, so whatever follows one waits.
bool Input::MustWait(const PointerEvent& event) const {
    // A mouse press and release pushed together give WentDown in one frame and WentUp in the next.
    // Another finger need not wait for the pointer's press, but it does wait for its release.
    if (_pointer.WentUp || (_pointer.WentDown && event.Source == _pointerSource))
        return true;
    const auto touch = std::ranges::find(_touches, event.Source, &Touch::FingerId);
    return touch != _touches.end() && (touch->Phase == TouchPhase::Began || HasLifted(*touch));
}

void Input::ApplyToPointer(const PointerEvent& event) {
    if (_pointer.IsHeld) {
        if (event.Source != _pointerSource)
            return;
        _pointer.WasCanceled = event.What == Kind::Cancel;
        _pointer.WentUp = event.What == Kind::Up || _pointer.WasCanceled;
        _pointer.IsHeld = !_pointer.WentUp;
    } else if (event.What == Kind::Down) {
        _pointerSource = event.Source;
        _pointer.WentDown = _pointer.IsHeld = true;
    }
    // While nothing is held, any source gets here; during a press, only the one that began it.
    _pointer.Position = event.Position;
}

void Input::ApplyToTouches(const PointerEvent& event) {
    if (event.Source == PointerEvent::Mouse)
        return;
    const auto touch = std::ranges::find(_touches, event.Source, &Touch::FingerId);
    // Only a press takes in an unknown finger; its other events are dropped.
    if (touch == _touches.end()) {
        if (event.What == Kind::Down)
            _touches.push_back({event.Source, TouchPhase::Began, event.Position});
        return;
    }
    // Needs the old position, and adds up over the frame: moves from x 10 to 13 and then to 17
    // give 7.
    touch->DeltaPosition += event.Position - touch->Position;
    touch->Position = event.Position;
    touch->Phase = event.What == Kind::Up       ? TouchPhase::Ended
                   : event.What == Kind::Cancel ? TouchPhase::Canceled
                                                : TouchPhase::Moved;
}

} // namespace Engine
