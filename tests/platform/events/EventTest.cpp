/*
 * Checks how an event calls, adds and removes its listeners, above all when a listener changes or
 * destroys the event in the middle of a raise. Listeners append to a trace, so order and omissions
 * show in one string. Subscriptions tie a listener to a scope and must cope with an event that
 * moves or goes first. The last test covers the trace hook that reports raises.
 */
#include "platform/events/Event.h"

#include <memory>
#include <source_location>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(Event, CallsListenersInOrderAndRemovesByToken) {
    Event<int, const std::string&> event;
    std::string trace;
    EXPECT_FALSE(event.HasListeners());
    event.Invoke(1, "nobody listens");
    auto a = event.Add([&](int n, const std::string& s) { trace += "a" + std::to_string(n) + s; });
    event.Add([&](int n, const std::string&) { trace += "b" + std::to_string(n); });
    // An empty function is not added and gets token 0, so the count below is not affected by it.
    EXPECT_EQ(event.Add(nullptr), 0u);
    event.Invoke(1, "x");
    event.Remove(a);
    event.Remove(a);  // twice: ignored
    event.Invoke(2, "y");
    EXPECT_EQ(trace, "a1xb1b2");
    EXPECT_EQ(event.ListenerCount(), 1u);
}

// The first listener removes itself, or each raise would add one more "n". The removed later
// listener is skipped in the same raise, while the added one starts with the next: "sk", then
// "kn".
TEST(Event, ListenersChangingTheListDuringARaise) {
    Event<> event;
    std::string trace;
    Event<>::Token self = 0, later = 0;
    self = event.Add([&] {
        trace += "s";
        event.Remove(self);
        event.Remove(later);
        event.Add([&] { trace += "n"; });  // waits for the next raise
    });
    event.Add([&] { trace += "k"; });
    later = event.Add([&] { trace += "never"; });
    event.Invoke();
    EXPECT_EQ(trace, "sk");
    event.Invoke();
    EXPECT_EQ(trace, "skkn");
}

TEST(Event, ClearDuringARaiseStopsTheRestOfIt) {
    Event<> event;
    std::string trace;
    event.Add([&] {
        trace += "a";
        event.Clear();
    });
    event.Add([&] { trace += "b"; });
    event.Invoke();
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(event.HasListeners());
}

// The listener added during the first raise was not called by it, so it is kept. The second raise
// calls and drops it, and the third finds nobody.
TEST(Event, OneShotDropsTheListenersItCalled) {
    Event<> event(true);
    std::string trace;
    event.Add([&] {
        trace += "a";
        event.Add([&] { trace += "late"; });
    });
    event.Invoke();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(trace, "alate");
}

// After the reset the raise must touch nothing of the event any more, so "b" is not reached.
TEST(Event, ListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    std::string trace;
    event->Add([&](int) {
        trace += "a";
        event.reset();
    });
    event->Add([&](int) { trace += "b"; });
    event->Invoke(3);
    EXPECT_EQ(trace, "a");
}

TEST(Event, SubscriptionRemovesItsListenerAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    {
        Subscription sub = event->Subscribe([&] { ++calls; });
        EXPECT_TRUE(sub.Active());
        event->Invoke();
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);

    Subscription kept = event->Subscribe([&] { ++calls; });
    // Listeners move along with the event, and the subscription follows them: it can still remove
    // its listener after the first object is destroyed.
    Event<> moved = std::move(*event);
    moved.Invoke();
    EXPECT_EQ(calls, 2);
    event.reset();
    kept.Reset();
    EXPECT_FALSE(moved.HasListeners());
    Subscription orphan = moved.Subscribe([] {});
    { Event<> gone = std::move(moved); }
    // A subscription whose event is gone reports itself inactive.
    EXPECT_FALSE(orphan.Active());
}

// The trace names the line that raised, raises without listeners included, and only while set
// on the raising thread.
std::vector<std::pair<unsigned, std::size_t>> traced;
// A plain function can't capture anything, so it records into a variable outside the test, which
// the test clears first.
void Trace(const std::source_location& where, std::size_t listeners) {
    traced.emplace_back(where.line(), listeners);
}

TEST(EventTrace, NamesEachRaiseWhileSet) {
    Event<int> event;
    traced.clear();
    EventTrace::Set(&Trace);
    // The expected values count from this line, so the raises below must keep their distance to
    // it: the first is one line down with no listener, the second three lines down with one. The
    // raise on the other thread and the one after the hook is taken away leave no entry.
    const unsigned line = std::source_location::current().line();
    event.Invoke(1);
    event.Add([](int) {});
    event.Invoke(2);
    std::thread([&event] { event.Invoke(3); }).join();
    EventTrace::Set(nullptr);
    event.Invoke(4);
    EXPECT_EQ(traced,
              (std::vector<std::pair<unsigned, std::size_t>>{{line + 1, 0}, {line + 3, 1}}));
}

}  // namespace
}  // namespace vb
