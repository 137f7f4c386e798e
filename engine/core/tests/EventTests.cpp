// Delegates and events: identity of handlers for remove-then-add, and invocation on a snapshot.
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts calls, or sums the passed values, to show which handlers an event still holds after adds
// and removes.
struct Listener {
    int calls = 0;
    void OnEvent(int v) { calls += v; }
};

TEST(Event, BoundMemberHandlersAreEqualAcrossBindings) {
    Event<int> e;
    Listener a, b;
    // Removing an absent handler does nothing. The second removal matches a fresh binding, so one
    // entry for a remains and Invoke(2) adds 2, not 4.
    e.Remove(&a, &Listener::OnEvent);
    e.Add(&a, &Listener::OnEvent);
    e.Remove(&a, &Listener::OnEvent);
    e.Add(&a, &Listener::OnEvent);
    e.Add(&b, &Listener::OnEvent);
    e.Invoke(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, LambdaHandlerIsRemovedByTheSameDelegateValue) {
    Event<> e;
    int n = 0;
    Event<>::Handler h = [&n] { ++n; };
    Event<>::Handler other = [&n] { n += 100; };
    e += h;
    e += other;
    e -= h;
    e.Invoke();
    EXPECT_EQ(n, 100);
}

TEST(Event, HandlersMayRemoveThemselvesWhileTheEventRuns) {
    Event<> e;
    int n = 0;
    Event<>::Handler self;
    // Captures self by reference because it is still empty when the lambda is made.
    self = [&] {
        ++n;
        e -= self;
    };
    e += self;
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(n, 1);
}

} // namespace
