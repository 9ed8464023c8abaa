#pragma once

#include "engine/core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <vector>

namespace Engine {

// Work that goes on over several frames, written as a coroutine:
//
//     Routine Popup::Close() {
//         _animator.SetTrigger("Hide");
//         while (!_animator.IsStateActive("Closed"))
//             co_await NextFrame();
//         Hide();
//     }
//     StartRoutine(this, Close());
//
// A routine can also await another routine. Take arguments by value and do not write one as a capturing lambda: the
// coroutine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        // The routine that this one is waiting for, kept alive by the expression that awaits it.
        Frame Inner;
        bool WaitsForEndOfFrame = false;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return false; }
    bool await_suspend(Frame outer);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Goes on in the next frame, after the components' updates.
using NextFrame = std::suspend_always;

// Goes on when everything else in this frame has been updated, just before the layout, so that what it changes is
// laid out and drawn in this frame.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const { frame.promise().WaitsForEndOfFrame = true; }
};

Routine WaitSeconds(float seconds);
Routine WaitUnscaledSeconds(float seconds);

// Runs the routine up to its first wait at once. It ends silently with its owner; what it throws is logged.
void StartRoutine(Lifetime owner, Routine routine);

// The routines that are waiting. The runtime resumes them twice a frame.
class Routines {
public:
    void Start(Lifetime owner, Routine routine);
    void Update() { Resume(false); }
    void EndFrame() { Resume(true); }
    // Ends them all, also those that the ending ones start as they go.
    void Clear();

private:
    struct Waiting {
        Lifetime Owner;
        Routine Work;
        std::int64_t LastRunFrame;
    };
    void Resume(bool endOfFrame);

    std::vector<Waiting> _waiting;
};

} // namespace Engine
