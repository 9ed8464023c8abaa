/*
 * Advances the shared frame clock once per BeginFrame, from a duration that the caller supplies.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {

void Time::SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0)
        Self()._scale = scale;
}

std::int64_t Time::SystemClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Time::BeginFrame(float unscaledSeconds) {
    Time& time = Self();
    time._unscaledDelta = std::max(unscaledSeconds, 0.0f);
    // The cap comes before the scale: half a second at scale 2 gives a delta of about 0.67, while
    // the unscaled delta stays 0.5.
    time._delta = std::min(time._unscaledDelta, MaxDelta) * time._scale;
    time._elapsed += time._delta;
    time._unscaledElapsed += time._unscaledDelta;
    ++time._frameCount;
}

} // namespace Engine
