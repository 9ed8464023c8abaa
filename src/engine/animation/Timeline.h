#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Lifetime.h"

#include <deque>
#include <functional>

namespace Engine {

// What a Tween points at: its steps, each at its place in time, and how far they have been played. It expires when it
// ends. Steps may kill or complete it, add to it and destroy its owner while they run.
class Timeline final : public Tracked {
public:
    struct Step {
        float Seconds = 0;
        // Takes the eased progress from 0 to 1.
        std::function<void(float)> Change;
        std::function<void()> Callback;
        Curve Progress = CurveOf(Ease::OutQuad);
        double Start = 0;
        bool Done = false;
    };

    explicit Timeline(Lifetime owner) : _owner(std::move(owner)) {}

    void Add(Step step);
    void JoinNext() { _joinsNext = true; }
    void EaseLast(Curve progress);

    void Advance(float seconds);
    void Complete(bool withCallbacks);
    bool HasEnded() const { return IsExpired() || !_owner.IsAlive(); }

    float Speed = 1;
    bool Unscaled = false;
    bool Loops = false;

private:
    void PlayUpTo(double time, bool withCallbacks);
    void Play(Step& step, double time, bool withCallbacks);

    Lifetime _owner;
    // A deque, so that a step that is running stays in place when it adds another.
    std::deque<Step> _steps;
    double _length = 0;
    double _time = 0;
    bool _joinsNext = false;
};

} // namespace Engine
