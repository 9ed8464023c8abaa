#pragma once

#include "engine/core/Context.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

// The surface that the game is shown on, in pixels from its bottom left corner, and the game's wishes for it.
class Screen {
public:
    struct Metrics {
        Vector2Int Pixels{540, 960};
        // Dots per inch.
        float Density = 160;
        // The part that no notch or system bar covers; the whole screen when absent.
        std::optional<Rect> SafeArea;
    };

    static int Width() { return Self()._metrics.Pixels.x; }
    static int Height() { return Self()._metrics.Pixels.y; }
    static Vector2 Size() { return Self()._metrics.Pixels; }
    static float Dpi() { return Self()._metrics.Density; }
    static Rect SafeArea() { return Self()._metrics.SafeArea.value_or(Rect{{0, 0}, Size()}); }
    static void SetMetrics(const Metrics& metrics) { Self()._metrics = metrics; }

    // Reads a size as a command line gives it ("540x960"). Throws when it is none.
    static Vector2Int ParseSize(std::string_view text);

    static int TargetFrameRate() { return Self()._targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Self()._targetFrameRate = std::max(framesPerSecond, 1); }
    static bool KeepsAwake() { return Self()._keepsAwake; }
    static void KeepAwake(bool keep) { Self()._keepsAwake = keep; }

private:
    static Screen& Self() { return Context::Get<Screen>(); }

    Metrics _metrics;
    int _targetFrameRate = 60;
    bool _keepsAwake = false;
};

} // namespace Engine
