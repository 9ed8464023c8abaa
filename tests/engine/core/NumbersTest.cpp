/*
 * Pins down how floating-point values become integers and what a seeded random generator gives.
 * The first test sends values inside, at and beyond the integer ranges through the conversions.
 * The second compares the opening draws of one seed with recorded numbers, then goes on drawing
 * from the same generator with awkward ranges.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

TEST(Numbers, FloatsBecomeIntegersTowardsZeroWithinTheRangeAndNaNIsZero) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {
        {2.9, 2},          {-2.9, -2},          {std::nan(""), 0},    {1e300, INT_MAX},
        {-1e300, INT_MIN}, {Infinity, INT_MAX}, {-Infinity, INT_MIN}, {2147483647.5, INT_MAX}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Saturate(value), expected) << value;

    EXPECT_EQ(Saturate<std::uint8_t>(300.0), 255);
    EXPECT_EQ(Saturate<std::uint8_t>(-3.0), 0);
    EXPECT_EQ(Saturate<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(CeilToInt(Infinity), INT_MAX);
}

// Chests and enemies are seeded by entity numbers, so the stream of a seed must never change.
TEST(Numbers, ARandomStreamIsFixedByItsSeedAndStaysInItsRange) {
    RandomGenerator random(42);
    std::vector<int> rolls(6);
    for (int& roll : rolls)
        roll = random.Range(0, 1000);
    EXPECT_THAT(rolls, testing::ElementsAre(741, 159, 278, 344, 38, 868));
    // The first roll above is this value times 1000, cut to 741.
    EXPECT_NEAR(RandomGenerator(42).Value(), 0.741565f, 1e-6f);

    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const float share = random.Range(-1.0f, 1.0f);
        EXPECT_TRUE(share >= -1 && share <= 1) << share;
    }
}

} // namespace
} // namespace Engine
