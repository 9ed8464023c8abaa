/*
 * Drives animators through simulated time and compares their states, poses and events with values
 * worked out by hand. All but the last test build their figure with Fighter, either from the asset
 * that the fixture adds or from a description that extends or replaces it. They set parameters,
 * let time run with Step or Wait, and then look at the result, because a parameter does its work
 * in a step and not when it is set. Ear and Doorbell write down what clip listeners and state
 * behaviours are told.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes each event as its name, number and text run together, so an event without a number reads
// "Swing 0". The reaction runs after the note is taken, and may destroy the object.
struct Ear final : Component, ClipListener {
    void OnClipEvent(const ClipEvent& event) override {
        Heard.push_back(fmt::format("{} {}{}", event.Name, event.Number, event.Text));
        if (Reaction)
            Reaction();
    }
    std::vector<std::string> Heard;
    std::function<void()> Reaction;
};

// Rings starts as the "name" from the settings and grows by a word for each call, so one string
// shows the order of all of them.
struct Doorbell final : StateBehaviour {
    void Read(const Json& settings) override { Rings = settings["name"].AsText(); }
    void OnEnter(Animator&) override { Rings += " in"; }
    void OnExit(Animator&) override { Rings += " out"; }
    std::string Rings;
};

class AnimatorTest : public Testing::RuntimeTest {
protected:
    AnimatorTest() {
        // The outer "when" applies in whatever state the figure is, a state's own "when" just
        // there. Attack lists its events out of time order, Hit takes its length from its last key
        // at 0.5, and Tail is a child that Fighter does not create.
        AddAsset("Test/Fighter", R"({
            "when": {"Death": "death", "Hit": "Hit"},
            "states": {
                "Idle": {"length": 1, "loop": true, "when": {"Attack": "Attack", "Speed > 0.5 & !Attack": "Run"}},
                "Run": {},
                "Attack": {"length": 1, "loop": true, "events": [[0.5, "Hit", 1], [0, "Swing"]], "when": {"Idle": "Idle"}},
                "Hit": {"next": "Idle", "tracks": {
                    "Body.at": [[0, [0, 0, 0]], [0.5, [0, 2, 0], "linear"]], "Body.scale": 0.5, "Body.flash": 1,
                    "Body.turn": [0, 60, 0], "Star.active": true, "Tail.scale": 2}},
                "death": {"length": 0.5, "final": true}
            }})");
    }

    // The argument is pasted in as JSON, so the name of an asset needs its own quotes. Body has a
    // position, turn and scale of its own, so that a clip which ignored the rest pose would give
    // other numbers.
    Animator& Fighter(std::string_view animator = R"("Test/Fighter")") {
        const std::string_view children = R"([{"name": "Star", "active": false},
            {"name": "Body", "at": [1, 1, 0], "turn": [0, 30, 0], "scale": 4, "Model": {}}])";
        return Make(fmt::format(R"({{"Animator": {}, "children": {}}})", animator, children))
            .RequireComponent<Animator>();
    }
};

TEST_F(AnimatorTest, FollowsItsParameters) {
    Animator& animator = Fighter();
    const auto stateAfterAStep = [&] {
        Step();
        return animator.StateName();
    };
    // Names that the animator does not know must leave it in Idle, and 0.4 is still below the 0.5
    // that Run asks for.
    animator.SetTrigger("Unknown");
    animator.Play("Unknown");
    animator.SetFloat("Speed", 0.4f);
    EXPECT_EQ(stateAfterAStep(), "Idle");
    animator.SetBool("Attack", true);
    EXPECT_EQ(stateAfterAStep(), "Attack");
    // Attack has to be false first, or Idle would lead back to Attack in a following step.
    animator.SetBool("Attack", false);
    animator.SetTrigger("Idle");
    EXPECT_EQ(stateAfterAStep(), "Idle");
    animator.SetFloat("Speed", 0.6f);
    EXPECT_EQ(stateAfterAStep(), "Run");
}

TEST_F(AnimatorTest, ATriggerRestartsItsStateButNothingLeavesAFinalOne) {
    Animator& animator = Fighter();
    animator.SetTrigger("Hit");
    Wait(0.4f);
    animator.SetTrigger("Hit");
    // The second trigger starts the clip again: 0.25 of 0.5 seconds is 0.5. Without the restart
    // 0.65 seconds would have passed, and the figure would be in Idle.
    Wait(0.25f);
    EXPECT_EQ(animator.StateName(), "Hit");
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);

    // Death must win over the Hit that is set beside it. One second in a clip of half a second
    // gives 2, so the time of a final state runs on past its end.
    animator.SetTrigger("Hit");
    animator.SetTrigger("Death");
    Wait(1);
    EXPECT_EQ(animator.StateName(), "death");
    EXPECT_NEAR(animator.NormalizedTime(), 2, 1e-3f);
}

TEST_F(AnimatorTest, ClipsWorkFromTheRestPoseAndReturnToIt) {
    Animator& animator = Fighter();
    GameObject& body = *animator.Object().FindChild("Body");
    const GameObject& star = *animator.Object().FindChild("Star");
    // The scale is changed before the clip starts, so 6 and not the 4 of the description is the
    // rest scale that the clip works from and returns to.
    body.SetLocalScale(Vector3(6));
    animator.SetTrigger("Hit");
    // Halfway to the linear key the offset is 1, which lifts Body from (1, 1, 0) to (1, 2, 0). The
    // turn of 60 degrees adds to its own 30 and makes it face along x, and the scale is 6 * 0.5 =
    // 3.
    Wait(0.25f);
    EXPECT_NEAR(glm::distance(body.LocalPosition(), Vector3(1, 2, 0)), 0, 1e-3f);
    EXPECT_NEAR(body.Forward().x, 1, 1e-5f);
    EXPECT_EQ(body.LocalScale(), Vector3(3));
    EXPECT_EQ(body.RequireComponent<Model>().Flash, 1);
    EXPECT_TRUE(star.IsActiveSelf());

    // After 0.55 seconds Hit has passed on to Idle, which has no tracks, so everything that Hit
    // touched must be back.
    Wait(0.3f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(body.LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(body.LocalScale(), Vector3(6));
    EXPECT_EQ(body.RequireComponent<Model>().Flash, 0);
    EXPECT_FALSE(star.IsActiveSelf());
}

TEST_F(AnimatorTest, ExtendsAnotherAndBlendsIntoAState) {
    // Bump takes over the tracks and the "next" of Hit, but null removes the track that moves
    // Body, and the length grows to 1.
    Animator& animator = Fighter(R"({"extends": "Test/Fighter", "unscaled": true, "when": {"Bump": "Bump"},
        "states": {"Bump": {"like": "Hit", "blend": 0.2, "tracks": {"Body.at": null}, "length": 1}}})");
    const GameObject& body = *animator.Object().FindChild("Body");
    Time::SetScale(0);
    animator.SetTrigger("Bump");
    // Half of the blend of 0.2 seconds is over, so the scale is halfway from 4 to 4 * 0.5 = 2.
    // With the time scale at 0, this works because the animator is unscaled.
    Wait(0.1f);
    EXPECT_NEAR(body.LocalScale().x, 3, 1e-3f);
    EXPECT_EQ(body.LocalPosition(), Vector3(1, 1, 0));
    Wait(1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, SendsEachEventOnceALapFromWhereItStarts) {
    Animator& animator = Fighter();
    Ear& ear = animator.Object().AddComponent<Ear>();
    // The start is counted in laps. From 3.25 to 4.75 the figure passes 3.5, 4 and 4.5, which
    // gives Hit, Swing and Hit; the events of the three laps before the start are not made up for.
    animator.Play("Attack", 3.25f);
    Wait(1.5f);
    EXPECT_THAT(ear.Heard, ElementsAre("Hit 1", "Swing 0", "Hit 1"));
    EXPECT_NEAR(animator.NormalizedTime(), 4.75f, 1e-3f);
}

TEST_F(AnimatorTest, AListenerMayDestroyTheObject) {
    // Both events are due at the same moment, so the second would follow at once if the animator
    // did not notice that its object is gone.
    Animator& animator = Fighter(R"({"states": {"A": {"events": [[0, "First"], [0, "Second"]], "next": "A"}}})");
    int reactions = 0;
    animator.Object().AddComponent<Ear>().Reaction = [&] {
        ++reactions;
        animator.Object().Destroy();
    };
    Step(3);
    EXPECT_EQ(reactions, 1);
}

TEST_F(AnimatorTest, StartsAfreshWhenSwitchedOnButKeepsWhatItWasToldMeanwhile) {
    Animator& animator = Fighter();
    animator.SetBool("Attack", true);
    Step();
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Two steps would be enough to enter Attack again if the bool had outlived the switching off.
    Step(2);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.Object().SetActive(false);
    // A trigger set while the object is off must survive the switching on, so the reset may not
    // wipe out what was set in between.
    animator.SetTrigger("Death");
    Step();
    animator.Object().SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "death");
}

TEST_F(AnimatorTest, TellsBehavioursOfEnteringAndLeaving) {
    StateBehaviourTypes::Add<Doorbell>("Doorbell");
    Animator& animator =
        Fighter(R"({"extends": "Test/Fighter", "states": {"Idle": {"behaviours": {"Doorbell": {"name": "idle"}}}}})");
    const Doorbell& bell = *animator.GetBehaviours<Doorbell>().at(0);
    Step();
    animator.SetTrigger("Hit");
    // Hit lasts half a second, so within this second Idle is left and entered again.
    Wait(1);
    EXPECT_EQ(bell.Rings, "idle in out in");
}

TEST_F(AnimatorTest, RandomPhasesLeaveTheSharedGeneratorAlone) {
    const std::string_view swaying = R"({"states": {"Sway": {"length": 3, "loop": true, "randomPhase": true}}})";
    // A copy of the generator foretells the next shared value. If choosing a phase drew from the
    // shared one, the last comparison would fail.
    RandomGenerator untouched = Random::Shared();
    const Animator& first = Fighter(swaying);
    const Animator& second = Fighter(swaying);
    Step();
    EXPECT_NE(first.NormalizedTime(), second.NormalizedTime());
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(AnimatorTest, ReportsFaultyDescriptions) {
    AddAsset("Test/Circle", R"({"extends": "Test/Circle"})");
    // In turn: a missing asset, one that extends itself, no states, an unknown next state, a state
    // like itself, a misspelt key and an unknown behaviour. Each must throw while the figure is
    // being built.
    for (const char* faulty : {R"("Test/Missing")", R"("Test/Circle")", "{}", R"({"states": {"A": {"next": "B"}}})",
                               R"({"states": {"A": {"like": "A"}}})", R"({"states": {"A": {"lop": true}}})",
                               R"({"states": {"A": {"behaviours": {"Missing": {}}}}})"})
        EXPECT_THROW(Fighter(faulty), ContentError) << faulty;

    // An unknown property of a track does not throw; it is logged, and just once although two
    // steps run.
    Fighter(R"({"states": {"A": {"tracks": {"Body.flesh": 1}}}})");
    Step(2);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("flesh")));
}

TEST_F(AnimatorTest, ALeaningFigureFollowsItsParentAndStaysTippedBack) {
    GameObject& content = Make(R"({"turn": [0, 180, 0], "children": [{"name": "Figure", "Lean": 30}]})");
    const GameObject& figure = content.Child(0);
    // The up direction tipped by 30 degrees: cos 30 is the root of 0.75, and sin 30 is 0.5. The
    // same vector is expected after the turn, so the lean keeps its direction in the world and
    // does not turn with the figure.
    const Vector3 tippedBack(0, std::sqrt(0.75f), 0.5f);
    Step();
    EXPECT_NEAR(glm::distance(figure.Rotation() * Vector3(0, 1, 0), tippedBack), 0, 1e-4f);
    content.SetForward({1, 0, 0});
    Step();
    EXPECT_GT(figure.Forward().x, -0.5f) << "it takes its time";
    Wait(0.5f);
    EXPECT_NEAR(figure.Forward().x, -1, 1e-4f);
    EXPECT_NEAR(glm::distance(figure.Rotation() * Vector3(0, 1, 0), tippedBack), 0, 1e-4f);
}

} // namespace
} // namespace Engine
