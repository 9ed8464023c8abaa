/*
 * Checks when a listener of an event is called and when it is not: after removal, after the end of
 * its owner, and while the event itself is being changed or destroyed. Listeners add to a sum, so
 * the totals tell who was called and how often. The last test shows the rule for retired objects,
 * whose handles go empty before their memory is freed.
 */
#include "engine/core/Delegate.h"

#include "support/ContextTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DelegateTest = Testing::ContextTest;

// Being Tracked is what lets handles and delegates notice that a listener is gone.
struct Listener : Tracked {
    void Add(int amount) { Sum += amount; }
    void Count() { ++Sum; }
    int Sum = 0;
};

TEST_F(DelegateTest, IsRemovedByObjectAndMethod) {
    Listener first, second;
    Event<int> event;
    event += {&first, &Listener::Add};
    event += {&first, &Listener::Count};
    event += {&second, &Listener::Add};

    event -= {&first, &Listener::Add};
    // Removing Add must leave the Count of the same object in place: the first listener gets 1 and
    // the second 10.
    event.Raise(10);

    EXPECT_EQ(first.Sum, 1);
    EXPECT_EQ(second.Sum, 10);
}

TEST_F(DelegateTest, FallsSilentWithItsOwner) {
    auto listener = std::make_unique<Listener>();
    Scope scope;
    int calls = 0;
    Event<int> event;
    event += {listener.get(), &Listener::Add};
    event += {scope, [&] { calls += 1; }};

    listener.reset();
    // Reset silences what was bound to the scope before, but the scope can be used again: of its
    // two callbacks, the later one runs and adds 10.
    scope.Reset();
    event += {scope, [&] { calls += 10; }};
    event.Raise(1);

    EXPECT_EQ(calls, 10);
}

TEST_F(DelegateTest, ListenersMayChangeOrDestroyTheEventThatCallsThem) {
    Listener removed, added, last;
    Scope scope;
    auto event = std::make_unique<Event<int>>();
    *event += {scope, [&] {
                   *event -= {&removed, &Listener::Add};
                   // Twenty additions are meant to make the list grow while it is being walked
                   // through.
                   for (int i = 0; i < 20; ++i)
                       *event += {&added, &Listener::Add};
               }};
    *event += {&removed, &Listener::Add};
    event->Raise(1);
    // A removal counts at once, even for a listener whose turn was still to come, while an
    // addition waits for the next Raise.
    EXPECT_EQ(removed.Sum + added.Sum, 0);

    *event += {scope, [&] { event.reset(); }};
    *event += {&last, &Listener::Add};
    // The 20 listeners added during the first Raise now run once each, and the 20 added during
    // this one do not. Then the event is destroyed from within, and the last listener is not
    // reached.
    event->Raise(1);
    EXPECT_EQ(added.Sum, 20);
    EXPECT_EQ(last.Sum, 0);
}

TEST_F(DelegateTest, AFailedLookupIsLoggedAndTheOtherListenersRun) {
    Listener listener;
    const Handle<Listener> missing;
    Event<> event;
    // Calling through the empty handle throws; the event has to catch that and go on to the next
    // listener.
    event += {listener, [&] { missing->Count(); }};
    event += {&listener, &Listener::Count};

    event.Raise();

    EXPECT_EQ(listener.Sum, 1);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("missing or has been destroyed")));
}

TEST_F(DelegateTest, ARetiredObjectIsGoneAtOnceButItsMemoryLastsTheFrame) {
    auto owned = std::make_unique<Listener>();
    Listener& listener = *owned;
    const Handle<Listener> handle = listener;

    Retire(std::move(owned));
    // The object may still be used here, since its memory stays until FreeRetired. Handles are
    // already empty, even one that is made from the object after it was retired.
    listener.Count();

    EXPECT_FALSE(handle);
    EXPECT_FALSE(Handle<Listener>(listener));
    FreeRetired();
    EXPECT_EQ(handle.Get(), nullptr);
}

} // namespace
} // namespace Engine
