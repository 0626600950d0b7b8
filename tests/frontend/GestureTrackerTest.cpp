/*
 * Feeds made-up pointer events to a gesture tracker and checks which taps, drags and pinches it
 * reports. A recorder subscribes to the three events and stores what arrives, so each test is a
 * sequence of Down, Move and Up calls by pointer id, followed by a look at the stored lists.
 */
#include "frontend/GestureTracker.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using vb::GestureTracker;
using vb::Vector2;

struct Recorder {
    // The handlers hold this, so the recorder must not be moved or copied and has to outlive the
    // last event g sends.
    explicit Recorder(GestureTracker& g) {
        g.OnTap.Add([this](Vector2 p) { taps.push_back(p); });
        g.OnDrag.Add([this](Vector2 d, Vector2, bool onUI) {
            drags.push_back(d);
            dragOnUI = onUI;
        });
        g.OnPinch.Add([this](Vector2 c, float ratio, float turn) {
            pinches.push_back({ratio, turn});
            centre = c;
        });
    }
    std::vector<Vector2> taps, drags;
    std::vector<std::pair<float, float>> pinches;
    Vector2 centre;
    bool dragOnUI = false;
};

TEST(GestureTracker, AShortWiggleIsATapAndALongerMoveADragThatCarriesTheWholeWay) {
    GestureTracker g;
    Recorder r(g);
    // The pointer ends about 7 units from where it went down, near enough for a tap, which is
    // reported where it was lifted.
    g.Down(1, {100, 100}, true);
    g.Move(1, {105, 103});
    g.Up(1, {106, 104});
    ASSERT_EQ(r.taps.size(), 1u);
    EXPECT_EQ(r.taps[0], (Vector2{106, 104}));
    EXPECT_TRUE(r.drags.empty());

    g.Down(1, {0, 0}, false);
    // At 10 the pointer is still within the slop, so nothing is reported yet; the way is not lost,
    // as the next report covers it.
    g.Move(1, {10, 0});
    g.Move(1, {30, 0});  // past the slop: the first drag report carries 30
    g.Move(1, {35, 5});
    g.Up(1, {35, 5});
    EXPECT_EQ(r.taps.size(), 1u);
    ASSERT_EQ(r.drags.size(), 2u);
    EXPECT_EQ(r.drags[0], (Vector2{30, 0}));
    EXPECT_EQ(r.drags[1], (Vector2{5, 5}));
    EXPECT_FALSE(r.dragOnUI);
    EXPECT_TRUE(g.Touches().empty());
}

TEST(GestureTracker, TwoFingersPinchWithRatioAndTurnAndNeverTap) {
    GestureTracker g;
    Recorder r(g);
    g.Down(1, {-100, 0}, false);
    g.Down(2, {100, 0}, false);
    // The centre is halfway between the fingers: (-100 + 300) / 2 = 100.
    g.Move(2, {300, 0});  // distance 200 -> 400
    ASSERT_EQ(r.pinches.size(), 1u);
    EXPECT_FLOAT_EQ(r.pinches[0].first, 2);
    EXPECT_FLOAT_EQ(r.pinches[0].second, 0);
    EXPECT_EQ(r.centre, (Vector2{100, 0}));
    // The distance stays 400 while the line from finger 1 to finger 2 turns from the x axis to the
    // y axis, hence 90 degrees.
    g.Move(2, {-100, 400});  // a quarter turn counter-clockwise about finger 1
    ASSERT_EQ(r.pinches.size(), 2u);
    EXPECT_NEAR(r.pinches[1].second, 90, 1e-3);
    g.Up(2, {-100, 400});
    g.Up(1, {-100, 0});
    EXPECT_TRUE(r.taps.empty());
    EXPECT_TRUE(r.drags.empty());
}

TEST(GestureTracker, UnknownPointersAndACancelLeaveNothingBehind) {
    GestureTracker g;
    Recorder r(g);
    g.Move(7, {1, 1});
    g.Up(7, {1, 1});
    g.Down(1, {0, 0}, false);
    g.CancelAll();
    // After the cancel, pointer 1 is as unknown as 7 was, so its release must not count as a tap
    // although it never moved.
    g.Up(1, {0, 0});
    EXPECT_TRUE(r.taps.empty());
    EXPECT_TRUE(g.Touches().empty());
}

}  // namespace
