/*
 * Plays tweens through simulated time and checks the order of their steps, their values and how
 * they end. A tween is a chain of steps bound to an owner, here mostly the fixture's Scope. The
 * steps write to Value or raise Calls, so a test can tell how far the chain has come.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public Testing::RuntimeTest {
protected:
    auto Into(float& target) {
        return [&target](float value) { target = value; };
    }

    Scope Owner;
    // No step in these tests yields -1, so it shows that a value has not been set yet.
    float Value = -1;
    int Calls = 0;
};

TEST_F(TweenTest, StepsFollowOneAnotherOrRunTogether) {
    GameObject& box = GameObject::Create("Box");
    // The box moves from 0.5 to 1.5 seconds, and the value, joined to that move, runs from 0.5 to
    // 2.5. The call waits for the longer of the two.
    const Tween tween = Tween::Start(Owner)
                            .Wait(0.5f)
                            .Move(box, {4, 0, 0}, 1)
                            .Eased(Ease::Linear)
                            .Join()
                            .Value(0, 8, 2, Into(Value))
                            .Call([this] { ++Calls; });
    Wait(0.4f);
    EXPECT_EQ(Value, -1);
    box.SetPosition({2, 0, 0});
    // At 1 second the move is half done: from 2, where the box was put during the wait, to 4 makes
    // 3.
    Wait(0.6f);
    EXPECT_NEAR(box.Position().x, 3, 1e-3f) << "starts from where the box is when its turn comes";
    // At 1.5 seconds the value is halfway in time but three quarters of the way along: 0.75 * 8 =
    // 6.
    Wait(0.5f);
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_NEAR(Value, 6, 1e-3f) << "eases out by default";
    EXPECT_EQ(Calls, 0);
    Wait(1);
    EXPECT_EQ(Value, 8);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, ALongFrameSkipsNoStep) {
    std::vector<float> seen;
    const auto note = [&](float value) { seen.push_back(value); };
    Tween::Start(Owner).Value(0, 1, 0.1f, note).Call([&] { note(2); }).Value(0, 3, 0.1f, note);
    // A single frame covers both steps of 0.1 seconds. Each reports its end value, and the call
    // between them keeps its place.
    Running.Step(0.3f);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerEvenInTheMiddleOfAStep) {
    GameObject& box = GameObject::Create("Box");
    // The first call destroys the owner of its own tween, so the second may not run, not even
    // through Complete below.
    const Tween tween = Tween::Start(box).Call([&] { box.Destroy(); }).Call([this] { ++Calls; });
    Tween::Start(Owner).Scale(box, Vector3(2), 0.1f).Value(0, 1, 0, Into(Value));
    Wait(0.2f);
    tween.Complete();
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(Value, 1) << "only the step on the destroyed object is skipped";
}

TEST_F(TweenTest, CanBeKilledOrCompletedWithOrWithoutCallbacks) {
    struct Case {
        void (Tween::*End)() const;
        float Value;
        int Calls;
    };
    // Halfway through a linear step, Kill leaves the value at 0.5, while the other two move it to
    // its end. Waiting on afterwards shows that no late step or call follows.
    for (const Case& expected :
         {Case{&Tween::Kill, 0.5f, 0}, {&Tween::Complete, 1, 1}, {&Tween::CompleteWithoutCallbacks, 1, 0}}) {
        Calls = 0;
        const Tween tween =
            Tween::Start(Owner).Value(0, 1, 1, Into(Value)).Eased(Ease::Linear).Call([this] { ++Calls; });
        Wait(0.5f);
        (tween.*expected.End)();
        Wait(1);
        EXPECT_NEAR(Value, expected.Value, 1e-3f);
        EXPECT_EQ(Calls, expected.Calls);
    }
}

TEST_F(TweenTest, LoopsAtItsOwnSpeedAndMayIgnoreTheTimeScale) {
    float scaled = -1;
    Time::SetScale(0);
    Tween::Start(Owner).Value(0, 1, 1, Into(scaled));
    Tween::Start(Owner)
        .Value(0, 1, 1, Into(Value))
        .Eased(Ease::Linear)
        .Call([this] { ++Calls; })
        .Loop()
        .Speed(2)
        .Unscaled();
    // At double speed a lap takes 0.5 seconds, so 1.25 seconds are two and a half laps: two calls,
    // and a value of 0.5. The scaled tween has set its start value but gets no further.
    Wait(1.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(Value, 0.5f, 1e-3f);
    EXPECT_EQ(Calls, 2);
}

TEST_F(TweenTest, AFailingStepIsLoggedOnceAndTheRestGoesOn) {
    // The step lasts for several frames and would throw in each of them, yet one error is
    // expected.
    Tween::Start(Owner).Value(0, 1, 0.2f, [](float) { throw std::runtime_error("Oops"); }).Call([this] { ++Calls; });
    Wait(0.3f);
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("Oops")));
    EXPECT_EQ(Calls, 1);
}

// The tween is taken by value, so the routine keeps its own copy while it is suspended. The
// counter is a reference and has to outlive the routine.
Routine CountAfter(Tween tween, int& calls) {
    co_await tween.Finished();
    ++calls;
}

TEST_F(TweenTest, ARoutineCanWaitForIt) {
    StartRoutine(Owner, CountAfter(Tween::Start(Owner).Wait(0.5f), Calls));
    Wait(0.4f);
    EXPECT_EQ(Calls, 0);
    Wait(0.2f);
    EXPECT_EQ(Calls, 1);
}

} // namespace
} // namespace Engine
