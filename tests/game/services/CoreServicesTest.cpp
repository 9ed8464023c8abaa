/*
 * Exercises the service locator along with the timer, event dispatcher and time scale registered
 * in it. Callbacks append characters to a shared trace and each step closes its frame with a bar,
 * so one string shows what ran, in which order and in which frame. The time scale test reads the
 * global scale instead, after a step wherever a request needs an update to take effect.
 */
#include "game/services/GlobalEvents.h"
#include "game/services/TimeScale.h"
#include "game/services/Timer.h"
#include "support/ContextTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CoreServices : public Testing::ContextTest, public Tracked {
protected:
    CoreServices() {
        // The Locator member is initialised before this body runs, so these land in the new
        // locator. They update in this order, ahead of services that a test registers later.
        Service::Register<Timer>();
        Service::Register<GlobalEventDispatcher>();
        Service::Register<TimeScale>();
    }

    // Frames of a quarter of a second, each ending with a "|" in the trace.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(0.25f);
            Locator.OnUpdate();
            FreeRetired();
            Trace += '|';
        }
    }
    Delegate<> Note(char mark) {
        return {this, [this, mark] { Trace += mark; }};
    }

    Service& Locator = Service::Create();
    std::string Trace;
};

// The number merely makes distinct types. Services are kept by type, so a second Probe<1> replaces
// the first and inherits its place in the update order, while Probe<2> stands beside it.
template <int Class>
struct Probe : IService {
    explicit Probe(std::function<void()> update) : Update(std::move(update)) {}
    void OnUpdate() override { Update(); }
    std::function<void()> Update;
};

TEST_F(CoreServices, UpdateInOrderOfFirstRegistrationAndSurviveAFailingOne) {
    Service::Register(std::make_unique<Probe<1>>(Note('a')));
    // FieldService is not registered, so this lookup throws in the middle of the pass. The error
    // must be logged and the next probe still run.
    Service::Register(std::make_unique<Probe<2>>([] { Service::FieldService(); }));
    Service::Register(std::make_unique<Probe<3>>(Note('c')));
    Service::Register(std::make_unique<Probe<1>>(Note('A')));
    Step();
    EXPECT_EQ(Trace, "Ac|");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("FieldService")));
}

TEST_F(CoreServices, EndWithTheSceneUnlessTheyAreBorrowed) {
    Probe<1> lasting(Note('a'));
    // Passing a reference lends the service: the locator must not end it along with those it owns.
    Service::Register(lasting);
    const Handle<Timer> timer = Service::Timer();
    Service::Create();
    EXPECT_FALSE(timer);
    EXPECT_FALSE(lasting.IsExpired());
    EXPECT_THROW(Service::Timer(), std::runtime_error);
}

TEST_F(CoreServices, UpdateListenersReuseSlotsAndMayChangeDuringThePass) {
    Timer& timer = Service::Timer();
    Scope once, shortLived;
    const Delegate<> removed = Note('x');
    // Removing x frees the second slot, which a takes and so still runs in this pass, before b.
    // The first slot is in use until the reset, so c goes to the end, where this pass no longer
    // looks; it is first heard in frame two. The delay of 0 fires in the same frame, after the
    // update listeners.
    timer.AddUpdateListener({once, [&] {
                                 timer.RemoveUpdateListener(removed);
                                 timer.AddUpdateListener(Note('a'));
                                 timer.AddUpdateListener(Note('c'));
                                 timer.AddDelayListener(Note('d'), 0);
                                 once.Reset();
                             }});
    timer.AddUpdateListener(removed);
    timer.AddUpdateListener({shortLived, [&] { Trace += 'b'; }});
    Step(2);
    shortLived.Reset();
    Step();
    EXPECT_EQ(Trace, "abd|abc|ac|");
}

TEST_F(CoreServices, IntervalsKeepTheirPhaseAndFreezeWithTime) {
    // Due at 0.625 and 1.25 s, it fires in the frames ending at 0.75 and 1.25. Counting anew from
    // 0.75 would miss the fifth frame. The 0.01 s interval below fires once a frame and doesn't
    // catch up.
    Service::Timer().AddIntervalListener(Note('i'), 0.625f);
    Service::Timer().AddIntervalListener(Note('f'), 0.01f);
    Step(5);
    EXPECT_EQ(Trace, "f|f|if|f|if|");

    Trace.clear();
    Service::Timer().AddDelayListener(Note('d'), 0.1f);
    Time::SetScale(0);
    Step(3);
    EXPECT_THAT(Trace, testing::Not(testing::ContainsRegex("[id]")));
}

TEST_F(CoreServices, ACallbackThatReplacesItselfLeavesItsSuccessorAlone) {
    Timer& timer = Service::Timer();
    Delegate<> delayed, repeating;
    // Captured by reference because the callback needs its own delegate to remove itself. It runs
    // at 0.25 s, so its successor is due at 0.75, in the third frame.
    delayed = {this, [&] {
                   timer.RemoveDelayListener(delayed);
                   timer.AddDelayListener(Note('d'), 0.5f);
               }};
    repeating = {this, [&] {
                     timer.RemoveIntervalListener(repeating);
                     timer.AddIntervalListener(Note('i'), 0.5f);
                 }};
    timer.AddDelayListener(delayed, 0.25f);
    timer.AddIntervalListener(repeating, 0.25f);
    Step(5);
    EXPECT_EQ(Trace, "||di||i|");
}

TEST_F(CoreServices, ADispatchReachesLateListenersButNotRemovedOnesOrOtherEvents) {
    auto& events = Service::GlobalEvent();
    const Delegate<const CardUpdatedEvent&> removed{this, Note('x')};
    // Unlike an update listener appended during a pass, the one added here is reached by the
    // dispatch already under way. The removed one is skipped although it was registered when the
    // dispatch began.
    events.AddListener<CardUpdatedEvent>({this, [&](const CardUpdatedEvent& event) {
                                              Trace += event.Id;
                                              events.AddListener<CardUpdatedEvent>({this, Note('!')});
                                              events.RemoveListener(removed);
                                          }});
    events.AddListener(removed);
    events.AddListener<PopupInitialized>({this, Note('p')});
    events.Dispatch(CardUpdatedEvent{"tent"});
    EXPECT_EQ(Trace, "tent!");
}

TEST_F(CoreServices, TheHighestAndOldestRequestSetsTheTimeScale) {
    using enum TimeScale::Priority;
    TimeScale& scale = Service::TimeScale();
    const auto inForce = [&] {
        Step();
        return Time::Scale();
    };
    // Must never count, not even when it is the last request left: the scale then falls back to 1,
    // not 5.
    scale.AddRequest(5, None);
    const int first = scale.AddRequest(2, Default);
    const int second = scale.AddRequest(3, Default);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(inForce(), 2);

    // So tiny a scale is expected to become exactly 0, while the fixed delta stays above zero.
    const int pause = scale.AddRequest(0.0000001f, GamePause);
    EXPECT_EQ(inForce(), 0);
    EXPECT_EQ(Time::FixedDelta(), 0.002f);

    scale.RemoveRequest(pause);
    scale.RemoveRequest(first);
    scale.UpdateRequest(second, 4);
    EXPECT_EQ(inForce(), 4);

    scale.RemoveRequest(second);
    EXPECT_EQ(Time::Scale(), 1);
    scale.AddRequest(4, Default);
    EXPECT_EQ(inForce(), 4) << "asking again for the scale just given up must apply it again";

    // The key was given up above, so the update must be refused and not land on the newer request.
    scale.UpdateRequest(second, 9);
    EXPECT_THAT(Errors.Take(), ElementsAre("Try to update key that doesn't exist"));
    Locator.DeInit();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Quillmere
