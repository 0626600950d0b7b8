#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using vb::FramePacer;

// Frames presented `cost` seconds after the pacer's wait ends: how many start in the second
// from now on (now moves on with them).
int FramesInASecond(FramePacer& pacer, double cost, double& now) {
    const double end = now + 1.0;
    int frames = 0;
    for (; now < end; ++frames) {
        now += cost;
        now += pacer.Presented(now);
    }
    return frames;
}

TEST(FramePacer, WaitsOutTheRestOfEachFrameWithoutADisplayWait) {
    // Fast frames are held to 60; a slow frame now and then is made up by the next.
    FramePacer quick(false);
    double now = 0;
    EXPECT_NEAR(FramesInASecond(quick, 0.002, now), 60, 1);
    FramePacer uneven(false);
    EXPECT_DOUBLE_EQ(uneven.Presented(0), FramePacer::kPeriod);
    EXPECT_DOUBLE_EQ(uneven.Presented(FramePacer::kPeriod * 1.5), 0.5 * FramePacer::kPeriod);
    // A long stall does not bring a burst of frames after it.
    EXPECT_EQ(uneven.Presented(5.0), 0);
    EXPECT_NEAR(uneven.Presented(5.001), FramePacer::kPeriod - 0.001, 1e-9);
    // Frames slower than 60 a second are never held back.
    FramePacer slow(false);
    EXPECT_NEAR(FramesInASecond(slow, 0.025, now), 40, 1);
}

TEST(FramePacer, TrustsTheDisplayWaitUntilFramesComeBackTooFast) {
    FramePacer display(true);
    double now = 0;
    for (int i = 0; i < 2 * FramePacer::kProbeFrames; ++i) {
        now += FramePacer::kPeriod;
        EXPECT_EQ(display.Presented(now), 0);
    }
    EXPECT_FALSE(display.SelfPaced());
    // A driver that ignores the wait is found out within the probe and paced from then on.
    FramePacer ignored(true);
    double later = 0;
    FramesInASecond(ignored, 0.002, later);
    EXPECT_TRUE(ignored.SelfPaced());
    EXPECT_NEAR(FramesInASecond(ignored, 0.002, later), 60, 1);
    // Slow frames at the start (a busy machine) do not hide a wait that is ignored later.
    FramePacer busy(true);
    double t = 0;
    FramesInASecond(busy, 0.05, t);
    EXPECT_FALSE(busy.SelfPaced());
    FramesInASecond(busy, 0.002, t);
    EXPECT_TRUE(busy.SelfPaced());
    EXPECT_NEAR(FramesInASecond(busy, 0.002, t), 60, 1);
}

}  // namespace
