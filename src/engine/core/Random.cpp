/*
 * Turns one 64-bit counter into random integers, floats and points; each draw moves the counter
 * on, so the order and number of calls decide what later calls return.
 */
#include "engine/core/Random.h"

namespace Engine {

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Both factors are below 2^32, so the product fits in 64 bits. A draw of 0x80000000 for 0 to 6
    // gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    const double share = Next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<float>(min + (double{max} - min) * share);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the square's corners are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

// A counter put through the SplitMix64 mixer: neighbouring seeds, such as entity numbers, give unrelated streams.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace Engine
