/*
 * Drives coroutines that wait across frames. Start runs a routine to its first wait and stores it
 * if unfinished; each Resume pass then continues the stored ones whose kind of wait matches, and
 * finally drops those that are done or have lost their owner. Awaited routines form a chain
 * through Inner, which is entered at the outermost frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

Routine::promise_type& Innermost(Routine::Frame frame) {
    return frame.promise().Inner ? Innermost(frame.promise().Inner) : frame.promise();
}

// Resumes the innermost routine, and each outer one whose inner one has finished.
void Advance(Routine::Frame frame, const Lifetime& owner) {
    if (Routine::Frame& inner = frame.promise().Inner) {
        Advance(inner, owner);
        // The inner step may have ended the owner, in which case the outer routine must not run
        // on.
        if (!inner.done() || !owner.IsAlive())
            return;
        // Cleared before resuming, since the outer routine may at once await another one and set
        // Inner anew.
        inner = nullptr;
    }
    frame.promise().WaitsForEndOfFrame = false;
    frame.resume();
}

void Run(Routine::Frame frame, const Lifetime& owner) {
    Advance(frame, owner);
    if (frame.promise().Failure)
        Guarded("a routine", [&] { std::rethrow_exception(frame.promise().Failure); });
}

Routine CountDown(float seconds, float (*delta)()) {
    do {
        co_await NextFrame();
        // Subtracts the delta of the frame it wakes in: 0.05 seconds at 0.02 a frame ends in the
        // third frame. Even zero seconds wait for one frame.
        seconds -= delta();
    } while (seconds > 0);
}

} // namespace

bool Routine::await_suspend(Frame outer) {
    _frame.resume();
    if (!_frame.done())
        outer.promise().Inner = _frame;
    // False lets the outer routine go on without suspending, when the inner one finished in its
    // first run.
    return !_frame.done();
}

void Routine::await_resume() const {
    // Passes the inner routine's exception on to the awaiting one, which may catch it.
    if (_frame.promise().Failure)
        std::rethrow_exception(_frame.promise().Failure);
}

Routine WaitSeconds(float seconds) {
    return CountDown(seconds, Time::Delta);
}

Routine WaitUnscaledSeconds(float seconds) {
    return CountDown(seconds, Time::UnscaledDelta);
}

void StartRoutine(Lifetime owner, Routine routine) {
    Context::Get<Routines>().Start(std::move(owner), std::move(routine));
}

void Routines::Start(Lifetime owner, Routine routine) {
    if (!owner.IsAlive())
        return;
    Run(routine._frame, owner);
    if (!routine._frame.done())
        _waiting.push_back({std::move(owner), std::move(routine), Time::FrameCount()});
}

void Routines::Resume(bool endOfFrame) {
    // By index and with copies, since a routine may start others.
    for (std::size_t i = 0, count = _waiting.size(); i < count; ++i) {
        const Lifetime owner = _waiting[i].Owner;
        const Routine::Frame frame = _waiting[i].Work._frame;
        if (!owner.IsAlive() || Innermost(frame).WaitsForEndOfFrame != endOfFrame)
            continue;
        // A routine started in frame 7 before that frame's update is skipped there and goes on in
        // frame 8. An end-of-frame wait may still finish in frame 7.
        const bool ranThisFrame = std::exchange(_waiting[i].LastRunFrame, Time::FrameCount()) == Time::FrameCount();
        if (endOfFrame || !ranThisFrame)
            Run(frame, owner);
    }
    // Taken out of the list before they are destroyed: what a routine holds may start others as it goes.
    const auto isOver = [](const Waiting& entry) { return !entry.Owner.IsAlive() || entry.Work._frame.done(); };
    if (std::ranges::none_of(_waiting, isOver))
        return;
    std::vector<Waiting> over, goingOn;
    goingOn.reserve(_waiting.size());
    for (Waiting& entry : _waiting)
        (isOver(entry) ? over : goingOn).push_back(std::move(entry));
    _waiting = std::move(goingOn);
}

void Routines::Clear() {
    // Each turn destroys one batch while the member list is already empty and able to take new
    // routines.
    while (!_waiting.empty())
        const std::vector<Waiting> ending = std::exchange(_waiting, {});
}

} // namespace Engine
