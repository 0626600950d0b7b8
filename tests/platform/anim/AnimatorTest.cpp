/*
 * Checks the animator as a state machine driven by a scheduler, with nothing drawn. Each test
 * describes states, clips and transitions as data, runs virtual time, and then looks at the
 * current state or at a trace of clip events and clip ends. Bools and triggers choose the
 * transitions: a bool keeps its value, while a trigger stays set until a transition uses it up.
 */
#include "platform/anim/Animator.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

using Kind = AnimCondition::Kind;

class AnimatorTest : public ::testing::Test {
  protected:
    // Belongs to the fixture and so outlives the animators, which the tests build on it as locals.
    Scheduler s;
    std::string trace;

    // Events and ends go into one string, so the order between the two kinds of notice is checked
    // too.
    void Listen(Animator& a) {
        a.OnClipEvent.Add([this](const std::string& clip, const std::string& event) {
            trace += clip + ":" + event + " ";
        });
        a.OnClipEnd.Add([this](const std::string& clip) { trace += clip + ":end "; });
    }

    // The result screen: waits for "Win", then "TextFinished" leads on to the text clip.
    static AnimatorController Result() {
        // The transition into "Win" holds from any state, but only while "Win" is true and "Shown"
        // is false. Setting "Shown" is what lets the state's own transition to "Text" come
        // through.
        return {
            .states = {{.name = "Idle", .clip = {.name = "Idle", .length = 1, .loop = true}},
                       {.name = "Lose",
                        .clip = {.name = "Lose", .length = 0.5},
                        .transitions = {{.to = "Text", .when = {{Kind::Trigger, "TextFinished"}}}}},
                       {.name = "Win",
                        .clip = {.name = "Win", .length = 0.5, .events = {{0.25, "Flash"}}},
                        .transitions = {{.to = "Text", .when = {{Kind::Trigger, "TextFinished"}}}}},
                       {.name = "Text", .clip = {.name = "Text", .length = 0.2}}},
            .entry = "Idle",
            .from_any = {{.to = "Win", .when = {{Kind::IfTrue, "Win"}, {Kind::IfFalse, "Shown"}}}}};
    }
};

TEST_F(AnimatorTest, ClipEventsAndEndArriveHeadlessInTimeOrder) {
    // The events are listed out of order on purpose. The one at 9 s lies beyond the 0.3 s clip and
    // still fires, at the clip's end but before the end notice.
    Animator a(s, {.states = {{.name = "Panel_Close",
                               .clip = {.name = "Panel_Close",
                                        .length = 0.3,
                                        .events = {{0.2, "b"}, {0, "a"}, {9, "late"}}}}},
                   .entry = "Panel_Close"});
    Listen(a);
    s.RunFor(1);
    EXPECT_EQ(trace, "Panel_Close:a Panel_Close:b Panel_Close:late Panel_Close:end ");
    EXPECT_TRUE(a.ClipEnded());
    // The time stops at the clip's length, although the scheduler ran for 1 s.
    EXPECT_EQ(a.StateTime(), 0.3);
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventsEveryLap) {
    Animator a(
        s,
        {.states =
             {{.name = "Pulse",
               .clip = {.name = "Pulse", .length = 0.5, .loop = true, .events = {{0.25, "beat"}}}}},
         .entry = "Pulse"});
    Listen(a);
    // Covers two laps of 0.5 s. The third beat would come at 1.25 s.
    s.RunFor(1.1, 0.05);
    EXPECT_EQ(trace, "Pulse:beat Pulse:end Pulse:beat Pulse:end ");
}

TEST_F(AnimatorTest, TransitionsFollowBoolsAndUseUpTriggers) {
    Animator a(s, Result(), false);
    Listen(a);
    a.SetTrigger("TextFinished");  // set early: waits until a state can use it
    s.RunFor(0.5);
    EXPECT_EQ(a.CurrentState(), "Idle");  // disabled: nothing moves
    a.SetBool("Win", true);
    a.SetEnabled(true);
    s.Tick(0.1);
    EXPECT_EQ(a.CurrentState(), "Win");
    a.SetBool("Shown", true);
    s.Tick(0.1);
    EXPECT_EQ(a.CurrentState(), "Text");
    a.Play("Win");
    s.RunFor(1);
    EXPECT_EQ(a.CurrentState(), "Win");  // the trigger was used up
    // Only the replayed "Win" shows up here: the first visit was left before its "Flash" at 0.25
    // s.
    EXPECT_EQ(trace, "Win:Flash Win:end ");
    a.SetTrigger("TextFinished");  // after many frames with nothing to take
    s.Tick(0.1);
    EXPECT_EQ(a.CurrentState(), "Text");
}

TEST_F(AnimatorTest, AtEndTransitionWaitsForTheClipToFinish) {
    Animator a(s, {.states = {{.name = "Open",
                               .clip = {.name = "Open", .length = 0.5},
                               .transitions = {{.to = "Shown", .at_end = true}}},
                              {.name = "Shown", .clip = {.name = "Shown", .length = 1}}},
                   .entry = "Open"});
    s.RunFor(0.4);
    EXPECT_EQ(a.CurrentState(), "Open");
    // At 0.6 s the 0.5 s clip is over, and at_end alone, without any condition, leads on.
    s.RunFor(0.2);
    EXPECT_EQ(a.CurrentState(), "Shown");
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    LogCapture log;
    Animator a(s, Result());
    a.Play("Nowhere");
    EXPECT_EQ(a.CurrentState(), "Idle");
    EXPECT_TRUE(log.Contains("Animator: no state \"Nowhere\""));
}

TEST_F(AnimatorTest, ListenerMayDestroyTheAnimatorAtTheClipEnd) {
    // A panel's close clip ends by destroying the panel, and its animator with it.
    auto a = std::make_unique<Animator>(
        s, AnimatorController{
               .states = {{.name = "Panel_Close", .clip = {.name = "Panel_Close", .length = 0.2}}},
               .entry = "Panel_Close"});
    // This destroys the animator while it is still calling its listeners. The second listener must
    // then be dropped, and the running callback must survive its own removal.
    a->OnClipEnd.Add([&](const std::string&) { a.reset(); });
    a->OnClipEnd.Add([&](const std::string&) { trace += "never"; });
    s.RunFor(1);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace vb
