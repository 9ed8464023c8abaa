#pragma once

#include "engine/core/Context.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

// A seeded stream of random numbers that is the same with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    // From `min` up to but not including `max`; an empty range gives `min`.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vector2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

// The game's one shared generator. What only decorates keeps a generator of its own, so that it cannot change a roll.
struct Random {
    static void Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static RandomGenerator& Shared() { return Context::Get<RandomGenerator>(); }
};

} // namespace Engine
