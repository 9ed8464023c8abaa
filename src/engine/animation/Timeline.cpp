#include "engine/animation/Timeline.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Sums of frame times miss round figures by a hair, which must not cost a step a whole frame.
constexpr double Tolerance = 1e-5;

} // namespace

void Timeline::Add(Step step) {
    step.Seconds = step.Seconds > 0 ? step.Seconds : 0;
    step.Start = std::exchange(_joinsNext, false) && !_steps.empty() ? _steps.back().Start : _length;
    _length = std::max(_length, step.Start + step.Seconds);
    _steps.push_back(std::move(step));
}

void Timeline::EaseLast(Curve progress) {
    if (!_steps.empty() && !progress.Keys.empty())
        _steps.back().Progress = std::move(progress);
}

void Timeline::Advance(float seconds) {
    _time += seconds * Speed;
    PlayUpTo(_time, true);
    if (_time + Tolerance < _length)
        return;
    if (!Loops || _length == 0) {
        Expire();
        return;
    }
    _time = std::fmod(std::max(_time - _length, 0.0), _length);
    for (Step& step : _steps)
        step.Done = false;
    PlayUpTo(_time, true);
}

void Timeline::Complete(bool withCallbacks) {
    PlayUpTo(_length, withCallbacks);
    Expire();
}

void Timeline::PlayUpTo(double time, bool withCallbacks) {
    for (std::size_t i = 0; i < _steps.size() && !HasEnded(); ++i)
        if (!_steps[i].Done && time + Tolerance >= _steps[i].Start)
            Play(_steps[i], time, withCallbacks);
}

void Timeline::Play(Step& step, double time, bool withCallbacks) {
    step.Done = time + Tolerance >= step.Start + step.Seconds;
    if (step.Callback && withCallbacks)
        Guarded("a tween's callback", step.Callback);
    if (!step.Change)
        return;
    try {
        step.Change(step.Progress.Evaluate(step.Done ? 1 : Share(time - step.Start, step.Seconds)));
    } catch (...) {
        // It would fail again in every frame; the steps after it still get their turn.
        step.Done = true;
        Log::CurrentException("a tween");
    }
}

} // namespace Engine
