#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <functional>

namespace Engine {

// Frame time and the wall clock. Both are handed in from outside, so that a run can be repeated exactly.
class Time {
public:
    // Gives the UTC Unix time in milliseconds.
    using Clock = std::function<std::int64_t()>;

    // A longer frame counts as this long, so that a hitch does not make things jump.
    static constexpr float MaxDelta = 1.0f / 3;

    // Seconds since the last frame, times the time scale.
    static float Delta() { return Self()._delta; }
    static float UnscaledDelta() { return Self()._unscaledDelta; }
    // Scaled seconds since the application started.
    static double Elapsed() { return Self()._elapsed; }
    static double UnscaledElapsed() { return Self()._unscaledElapsed; }
    // Scaled seconds since the current scene was loaded.
    static float SinceSceneLoad() { return static_cast<float>(Self()._elapsed - Self()._sceneLoadedAt); }
    static std::int64_t FrameCount() { return Self()._frameCount; }

    static float Scale() { return Self()._scale; }
    // Takes effect from the next frame. Negative and non-finite scales are ignored.
    static void SetScale(float scale);
    // The step that fixed-rate simulations should take.
    static float FixedDelta() { return Self()._fixedDelta; }
    static void SetFixedDelta(float seconds) { Self()._fixedDelta = seconds; }

    static std::int64_t UtcMilliseconds() { return Self()._clock(); }
    static void SetClock(Clock clock) { Self()._clock = std::move(clock); }
    static std::int64_t SystemClock();

    static void BeginFrame(float unscaledSeconds);
    static void MarkSceneLoaded() { Self()._sceneLoadedAt = Self()._elapsed; }

private:
    static Time& Self() { return Context::Get<Time>(); }

    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    float _fixedDelta = 0.02f;
    double _elapsed = 0;
    double _unscaledElapsed = 0;
    double _sceneLoadedAt = 0;
    std::int64_t _frameCount = 0;
    Clock _clock = SystemClock;
};

} // namespace Engine
