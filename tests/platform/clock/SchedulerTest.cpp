/*
 * Checks the virtual clock that runs timers, frame updates, next-frame calls, condition waits and
 * coroutine routines. Callbacks and routines append letters to a shared trace, so one string shows
 * both what ran and in which order. Time moves only through Tick(), RunFor() and RunUntil(), which
 * makes frame numbers and times exact enough to compare. The later tests start routines, whose
 * waits follow the same clock, and count destroyed frames to show who frees them.
 */
#include "platform/clock/Scheduler.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/HandleGroup.h"

namespace vb {
namespace {

class SchedulerTest : public ::testing::Test {
  protected:
    Scheduler s;
    std::string trace;
    // Returns a callback that holds its own copy of the text, so it can run long after the call
    // that made it.
    auto Mark(std::string what) {
        return [this, what] { trace += what; };
    }
};

// The work is scheduled in nearly the reverse of the order expected, so the trace can only come
// from the phases of a tick. The timers at 0.2 and 0.5 are both overdue after one step of 1.0 and
// run by due time, not by scheduling order.
TEST_F(SchedulerTest, OneTickRunsUpdatesThenNextFrameThenTimersThenWaits) {
    s.WaitUntil([] { return true; }, Mark("w"));
    s.After(0.5, Mark("b"));
    s.After(0.2, Mark("a"));
    s.NextFrame(Mark("n"));
    s.EveryFrame([this](double dt) { trace += dt == 1.0 ? "u" : "?"; });
    s.Tick(1.0);
    EXPECT_EQ(trace, "unabw");
    EXPECT_EQ(s.FrameCount(), 1u);
    EXPECT_DOUBLE_EQ(s.Now(), 1.0);
}

// Halves are exact in binary, so 0.5 + 0.5 equals 1.0 and the due times really tie. The "0" timer
// is due at 0.5 and goes first although it was scheduled after two others.
TEST_F(SchedulerTest, EqualDueTimesFireInSchedulingOrder) {
    s.After(1.0, Mark("1"));
    s.Tick(0.5);
    s.After(0.5, Mark("2"));  // due at 1.0 too, scheduled later
    s.After(0.0, Mark("0"));
    s.After(0.5, Mark("3"));
    s.Tick(0.5);
    EXPECT_EQ(trace, "0123");
}

// In the first tick the update asks for "n", the next-frame call asks for "w" and the timer
// reschedules itself, each before a later phase that could have picked the new work up. None of it
// runs until the second tick, which gives "n", "t", "w" in phase order. Without this rule a timer
// of 0 seconds that renews itself would never let a tick end.
TEST_F(SchedulerTest, WorkMadeDuringATickWaitsForTheNextTick) {
    std::function<void()> again = [&] {
        trace += "t";
        s.After(0, again);
    };
    s.After(0, again);
    s.EveryFrame([&](double) {
        if (s.FrameCount() == 1) s.NextFrame(Mark("n"));
    });
    s.NextFrame([&] { s.WaitUntil([] { return true; }, Mark("w")); });
    s.Tick(0.1);
    EXPECT_EQ(trace, "t");
    s.Tick(0.1);
    EXPECT_EQ(trace, "tntw");
}

TEST_F(SchedulerTest, CancelBeforeDueAndFromCallbacksInTheSameFrame) {
    Scheduler::Handle first = 0, second = 0;
    first = s.After(1, [&] {
        trace += "1";
        // A timer is no longer pending once its own callback has started.
        EXPECT_FALSE(s.IsPending(first));
        // Both timers are due in this same frame, so the cancel must also reach work that is about
        // to run.
        s.Cancel(second);
    });
    second = s.After(1, Mark("2"));
    auto dropped = s.After(0.5, Mark("x"));
    s.Cancel(dropped);
    s.Cancel(12345);  // unknown: ignored
    EXPECT_FALSE(s.IsPending(dropped));
    s.RunFor(2);
    EXPECT_EQ(trace, "1");
}

// The first update cancels itself while it runs, so its captures may be released only after it
// returns. The use count of 1 at the end shows that they are released then. The other update comes
// later in the same frame and never gets its turn.
TEST_F(SchedulerTest, FrameUpdateCancellingItselfAndOthersStopsThem) {
    Scheduler::Handle self_handle = 0, other = 0;
    int runs = 0;
    auto guard = std::make_shared<int>(7);  // captured state must live until the call returns
    self_handle = s.EveryFrame([&, guard](double) {
        ++runs;
        s.Cancel(self_handle);
        s.Cancel(other);
        EXPECT_EQ(*guard, 7);
    });
    other = s.EveryFrame([&](double) { trace += "o"; });
    s.RunFor(0.1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(guard.use_count(), 1);
}

TEST_F(SchedulerTest, WaitUntilChecksEveryTickAndFiresOnce) {
    int checks = 0;
    bool open = false;
    s.WaitUntil(
        [&] {
            ++checks;
            return open;
        },
        Mark("w"));
    // Registering a wait does not test its condition. The ticks then test it as false, false and
    // true, and the fourth tick finds no wait left, which makes 3 checks.
    EXPECT_EQ(checks, 0);
    s.Tick(0.1);
    s.Tick(0.1);
    open = true;
    s.Tick(0.1);
    s.Tick(0.1);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(trace, "w");
}

// RunFor() makes 60 frames a second here, so 0.5 seconds is frame 30. Rounding in the summed steps
// must not push the timer to frame 31 or leave the clock beside 1.0.
TEST_F(SchedulerTest, RunForLandsOnTheEndAndTimersAreNotAFrameLate) {
    s.After(0.5, [&] { trace += std::to_string(s.FrameCount()); });
    s.RunFor(1.0);
    EXPECT_EQ(trace, "30");
    EXPECT_EQ(s.Now(), 1.0);
    EXPECT_EQ(s.FrameCount(), 60u);
}

// What a resting window may sleep until: the earliest timer, now for a next-frame call, and
// never a time for updates or conditions alone.
TEST_F(SchedulerTest, NextDueIsTheEarliestTimerOrNowForANextFrameCall) {
    s.EveryFrame([](double) {});
    s.WaitUntil([] { return false; }, [] {});
    EXPECT_EQ(s.NextDue(), std::numeric_limits<double>::infinity());
    s.After(2, [] {});
    s.After(0.5, [] {});
    EXPECT_DOUBLE_EQ(s.NextDue(), 0.5);
    s.NextFrame([] {});
    EXPECT_DOUBLE_EQ(s.NextDue(), 0);
    // This tick uses up the next-frame call and the timer at 0.5, leaving the one at 2.
    s.Tick(1);
    EXPECT_DOUBLE_EQ(s.NextDue(), 2);
}

TEST_F(SchedulerTest, RunUntilStopsWhenTheConditionHoldsOrTimeIsUp) {
    bool done = false;
    s.After(0.25, [&] { done = true; });
    EXPECT_TRUE(s.RunUntil([&] { return done; }, 5));
    EXPECT_NEAR(s.Now(), 0.25, 1.0 / 60);
    EXPECT_FALSE(s.RunUntil([] { return false; }, 1));
    // The first run may end up to a frame after 0.25, and this one adds its full second and
    // perhaps another frame, hence the wider middle value.
    EXPECT_NEAR(s.Now(), 1.25 + 1.0 / 60, 1.0 / 60);
}

TEST_F(SchedulerTest, SelfIsTheNewestLiveScheduler) {
    EXPECT_EQ(Scheduler::self(), &s);
    {
        Scheduler inner;
        EXPECT_EQ(Scheduler::self(), &inner);
    }
    // The outer scheduler is still alive, but self() does not fall back to it.
    EXPECT_EQ(Scheduler::self(), nullptr);
}

// Destroying the group cancels its timer and its update together. The single "u" is from the tick
// before that, and the timer made directly on the scheduler still fires.
TEST_F(SchedulerTest, HandleGroupCancelsEverythingOfItsOwner) {
    auto group = std::make_unique<HandleGroup>(s);
    group->After(1, Mark("a"));
    group->EveryFrame([&](double) { trace += "u"; });
    auto outside = s.After(1, Mark("b"));
    s.Tick(0.1);
    group.reset();
    s.RunFor(2);
    EXPECT_EQ(trace, "ub");
    EXPECT_FALSE(s.IsPending(outside));
}

// Routines -----------------------------------------------------------------

// Counts its destructions, to show a cancelled routine frame is really destroyed.
struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

// Adds the frame number to each letter, so the trace shows when each part ran as well as the
// order.
Routine Steps(Scheduler& s, std::string& trace) {
    trace += "a" + std::to_string(s.FrameCount());
    co_await WaitSeconds{0.5};
    trace += "b" + std::to_string(s.FrameCount());
    co_await WaitFrames{2};
    trace += "c" + std::to_string(s.FrameCount());
}

// Start() itself runs the first part, before any tick, hence frame 0. The wait of 0.5 seconds ends
// at frame 30 and the two frames after it at 32.
TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnceThenFollowsTheClock) {
    auto handle = s.Start(Steps(s, trace));
    EXPECT_EQ(trace, "a0");
    EXPECT_TRUE(s.IsPending(handle));
    s.RunFor(1.0);
    EXPECT_EQ(trace, "a0b30c32");
    EXPECT_FALSE(s.IsPending(handle));
}

Routine Inner(std::string& trace, int* destroyed) {
    Tracker t{destroyed};
    trace += "i";
    co_await WaitSeconds{1};
    trace += "I";
}

Routine Outer(std::string& trace, int* destroyed) {
    Tracker t{destroyed};
    co_await Inner(trace, destroyed);
    trace += "o";
    co_await Inner(trace, destroyed);
    trace += "O";
}

TEST_F(SchedulerTest, NestedRoutinesRunInOrderUnderOneHandle) {
    int destroyed = 0;
    auto handle = s.Start(Outer(trace, &destroyed));
    s.RunFor(1.5);
    EXPECT_EQ(trace, "iIoi");
    EXPECT_EQ(destroyed, 1);
    s.Cancel(handle);  // while the second inner routine sleeps
    EXPECT_EQ(destroyed, 3);
    s.RunFor(2);
    EXPECT_EQ(trace, "iIoi");
}

// Takes the handle by reference because Start() returns it only after the routine's first part has
// run. The wait of one frame lets the caller store it before the cancel reads it.
Routine CancelsItself(Scheduler& s, const Scheduler::Handle& own, std::string& trace,
                      int* destroyed) {
    Tracker t{destroyed};
    co_await WaitFrames{1};
    s.Cancel(own);
    trace += "still running until it waits";
    co_await WaitSeconds{1};
    trace += "never";
}

// A cancel from inside can't destroy the running frame, so the code up to the next wait still runs
// and the frame goes there.
TEST_F(SchedulerTest, RoutineCancellingItselfStopsAtItsNextWait) {
    int destroyed = 0;
    Scheduler::Handle own = 0;
    own = s.Start(CancelsItself(s, own, trace, &destroyed));
    s.RunFor(3);
    EXPECT_EQ(trace, "still running until it waits");
    EXPECT_EQ(destroyed, 1);
}

Routine WaitsFor(const bool& flag, std::string& trace) {
    co_await WaitUntil{[&] { return flag; }};
    trace += "x";
}

// The first routine finishes inside Start() without a tick. The second sees false at its start and
// in the first tick, so it goes on in the second.
TEST_F(SchedulerTest, RoutineConditionWaitGoesOnAtOnceWhenAlreadyTrue) {
    bool flag = true;
    s.Start(WaitsFor(flag, trace));
    EXPECT_EQ(trace, "x");
    flag = false;
    s.Start(WaitsFor(flag, trace));
    s.Tick(0.1);
    flag = true;
    EXPECT_EQ(trace, "x");
    s.Tick(0.1);
    EXPECT_EQ(trace, "xx");
}

TEST(SchedulerLifetime, DestroyingTheSchedulerDestroysSleepingRoutines) {
    int destroyed = 0;
    // The counter and the trace stand outside the block because the routine frames still use the
    // counter while the scheduler is being destroyed.
    std::string trace;
    {
        Scheduler s;
        s.Start(Outer(trace, &destroyed));
        s.Tick(0.1);
    }
    // The outer routine and the inner one it was waiting for.
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace vb
