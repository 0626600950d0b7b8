/*
 * Drives tweens by advancing a simulated Scheduler and checks the values they set, their
 * completion and kill callbacks, and when their handles go inactive. Starting a tween sets nothing
 * by itself; values move when the scheduler runs. The fixture's setter records the latest value
 * and its callbacks append to one trace string, so a test can see both whether a callback ran and
 * how often. The last tests cover shaking and the ease curves.
 */
#include "platform/tween/Tweener.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/HandleGroup.h"

namespace vb {
namespace {

class TweenerTest : public ::testing::Test {
  protected:
    Scheduler s;
    // Built from s, so s has to be declared first.
    Tweener tweens{s};
    std::string trace;
    // Lies outside the ranges tweened here, so -1 still standing means the setter has not run.
    float value = -1;

    // Overwrites both callbacks in o and leaves the timing, loop and ease options as passed.
    TweenOptions Traced(TweenOptions o = {}) {
        o.on_complete = [this] { trace += "C"; };
        o.on_kill = [this] { trace += "K"; };
        return o;
    }
    Tweener::Handle Linear(float from, float to, double seconds, TweenOptions o = {}) {
        o.ease = Ease::Linear;
        return tweens.To<float>(
            from, to, seconds, [this](float v) { value = v; }, Traced(o));
    }
};

TEST_F(TweenerTest, RunsFromStartToEndThenCompletesOnce) {
    auto h = Linear(0, 10, 1.0);
    EXPECT_EQ(value, -1);  // nothing before the first Tick
    s.RunFor(0.5, 0.1);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(tweens.IsActive(h));
    // Runs to 1.5 s for a 1 s tween: the surplus ticks must neither move the value nor add a
    // second "C".
    s.RunFor(1.0, 0.1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "C");
    EXPECT_FALSE(tweens.IsActive(h));
}

// Any value type with + and * float moves: a piece's local position here.
struct Pos {
    float x, y, z;
    Pos operator+(Pos o) const { return {x + o.x, y + o.y, z + o.z}; }
    Pos operator*(float f) const { return {x * f, y * f, z * f}; }
};

// Compares with EXPECT_EQ because the last step must give the target itself, not a rounded blend,
// even for a curve that overshoots on the way.
TEST_F(TweenerTest, MovesAVectorAndEndsExactlyOnTarget) {
    Pos at{0.1f, 0.2f, 0.3f};
    tweens.To(&at, Pos{1.7f, -2.9f, 0.3f}, 0.5, {.ease = Ease::OutBack});
    s.RunFor(0.5);
    EXPECT_EQ(at.x, 1.7f);
    EXPECT_EQ(at.y, -2.9f);
    EXPECT_EQ(at.z, 0.3f);
}

TEST_F(TweenerTest, KillLeavesTheValueAsAskedAndRunsTheMatchingCallback) {
    struct Case {
        KillMode mode;
        float value;
        const char* trace;
    };
    // A quarter of the way from 2 to 10 is 2 + 8 * 0.25 = 4, which Stay keeps; Complete jumps to
    // 10 and Rewind returns to 2.
    for (Case c : {Case{KillMode::Stay, 4, "K"},
                   {KillMode::Complete, 10, "C"},
                   {KillMode::Rewind, 2, "K"}}) {
        trace.clear();
        auto h = Linear(2, 10, 1.0);
        s.RunFor(0.25, 0.05);
        tweens.Kill(h, c.mode);
        tweens.Kill(h, c.mode);  // twice: ignored
        // Runs past the tween's original end to show that nothing is still scheduled.
        s.RunFor(2);
        EXPECT_NEAR(value, c.value, 1e-4);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(TweenerTest, KillFromItsOwnCallbacksIsSafe) {
    // Captured by reference and filled in when To returns; that is early enough because the setter
    // first runs inside RunFor.
    Tweener::Handle h = 0;
    int sets = 0;
    h = tweens.To<float>(0, 1, 1.0, [&](float) {
        ++sets;
        tweens.Kill(h, KillMode::Complete);
    });
    s.RunFor(1, 0.1);
    // The completing set calls Kill again from inside the first Kill; that nested call is ignored,
    // otherwise this would recurse.
    EXPECT_EQ(sets, 2);  // its step, then the completing set
    Tweener::Handle again = 0;
    again = Linear(0, 1, 0.1, {.on_complete = [&] { tweens.Kill(again); }});
    s.RunFor(1);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenerTest, DelayHoldsTheValueUntilItStarts) {
    Linear(0, 1, 1.0, {.delay = 0.5});
    s.RunFor(0.4, 0.1);
    EXPECT_EQ(value, -1);
    // Total time is now 1.0 s, of which 0.5 s was delay, so the tween is half done.
    s.RunFor(0.6, 0.1);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

TEST_F(TweenerTest, EndlessYoyoPulseRewindsToItsStart) {
    float scale = 1;
    auto h = tweens.To(&scale, 1.1f, 0.7,
                       {.ease = Ease::Linear, .loops = -1, .loop_type = LoopType::Yoyo});
    // One play lasts 0.7 s, so this reaches the peak; the next 0.35 s brings it halfway back to
    // 1.05, and another 0.35 s to 1.0.
    s.RunFor(0.7, 0.07);
    EXPECT_NEAR(scale, 1.1f, 1e-5);
    s.RunFor(0.35, 0.07);
    EXPECT_NEAR(scale, 1.05f, 1e-5);
    s.RunFor(0.35, 0.07);
    EXPECT_NEAR(scale, 1.0f, 1e-5);
    s.RunFor(100);
    EXPECT_TRUE(tweens.IsActive(h));
    tweens.Kill(h, KillMode::Rewind);
    EXPECT_EQ(scale, 1.0f);
}

TEST_F(TweenerTest, FiniteYoyoEndsWhereItsLastPlayEnds) {
    // Loops counts single plays: 0 to 1, then 1 back to 0, finished after 1 s.
    Linear(0, 1, 0.5, {.loops = 2, .loop_type = LoopType::Yoyo});
    s.RunFor(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(trace, "C");
}

TEST_F(TweenerTest, CancelledThroughTheSchedulerStopsSilently) {
    auto group = std::make_unique<HandleGroup>(s);
    auto h = group->Add(Linear(0, 1, 1.0));
    s.RunFor(0.5);
    // Destroying the group cancels the handles it holds, so the tween stops where it is and
    // neither callback adds to the trace.
    group.reset();
    float held = value;
    s.RunFor(1);
    EXPECT_EQ(value, held);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(tweens.IsActive(h));
}

TEST_F(TweenerTest, ShakeStaysWithinItsStrengthAndComesBackToRest) {
    auto run = [&](Tweener& t, ShakeOptions o) {
        std::string path;
        // The last values start at 1 so that the zeros checked below can only come from the
        // setter.
        float widest = 0, last_x = 1, last_y = 1;
        t.Shake(0.4, o, [&](float x, float y) {
            widest = std::max(widest, std::hypot(x, y));
            last_x = x;
            last_y = y;
            path += std::to_string(x) + ",";
        });
        s.RunFor(0.5);
        // The small factor allows for float rounding; the lower bound proves that the shake really
        // moves.
        EXPECT_LE(widest, o.strength * 1.0001f);
        EXPECT_GT(widest, o.strength * 0.5f);
        EXPECT_EQ(last_x, 0);
        EXPECT_EQ(last_y, 0);
        return path;
    };
    ShakeOptions story{.strength = 20, .vibrato = 10, .randomness = 90, .fade_out = false};
    std::string first = run(tweens, story);
    // A new Tweener over the same scheduler repeats the path, so the randomness belongs to the
    // Tweener and starts from a fixed state. The comparison holds because tweens had run no other
    // shake before.
    Tweener same_seed(s);
    EXPECT_EQ(run(same_seed, story), first);
}

TEST(Ease, EndsAreExactAndCurvesHaveTheirShape) {
    // Walks the enum by number up to InOutSine, so an ease added after that one is not covered
    // until this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
        EXPECT_EQ(ApplyEase(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(ApplyEase(static_cast<Ease>(e), 1), 1) << e;
    }
    // By hand: 1 - 0.5 * 0.5 = 0.75, 0.5 cubed = 0.125, and 4 * 0.25 cubed = 0.0625.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutSine, 0.5f), 0.5f);
    // The Back curves leave the 0 to 1 range in between, so setters must accept values beyond both
    // ends.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace vb
