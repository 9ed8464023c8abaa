/*
 * Checks the easing functions by sampling them, and curves read from JSON against values worked
 * out by hand.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Ease, EveryEasingRunsFromZeroToOneWithoutAJump) {
    // The loop counts up to OutBounce, so an easing added after it would not be tested.
    for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(Evaluate(ease, -1), 0) << number;
        EXPECT_EQ(Evaluate(ease, 1), 1) << number;
        // Hold is left out because it jumps by design. For the others a step of 0.001 may change
        // the value by at most 0.02.
        for (float t = 0; t < 1 && ease != Ease::Hold; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.02f) << number << " at " << t;
    }
}

TEST(Curve, EasesIntoEachKeyAndStaysLevelOutside) {
    // A key's easing shapes the way into it. At 3 the curve is halfway from 4 to 0, and inQuad
    // makes that a quarter: 4 - 1 = 3. At 4.9 "hold" still gives the 0 of the key before.
    const auto curve = Json::Parse(R"([[1, 2], [2, 4, "linear"], [4, 0, "inQuad"], [5, 1, "hold"]])", "").As<Curve>();
    for (const auto& [time, value] : {std::pair{0.f, 2.f}, {1.5f, 3.f}, {3.f, 3.f}, {4.9f, 0.f}, {9.f, 1.f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    // A bare name stands for a curve from 0 to 1.
    EXPECT_FLOAT_EQ(Json::Parse(R"("outQuad")", "").As<Curve>().Evaluate(0.5f), 0.75f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(Curve, RejectsMalformedKeys) {
    // A key without a value, two keys at the same time, and an unknown easing.
    for (const char* text : {"[[0]]", "[[1, 0], [1, 1]]", R"([[0, 0], [1, 1, "wobbly"]])"})
        EXPECT_THROW(Json::Parse(text, "").As<Curve>(), ContentError) << text;
}

} // namespace
} // namespace Engine
