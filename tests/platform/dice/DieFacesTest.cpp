/*
 * Builds poses by turning a die about one axis and checks which face DieFaces finds on top and how
 * closely that face points upwards.
 */
#include "platform/dice/DieFaces.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vb {

namespace {

// Turns axis and angle into a quaternion in x, y, z, w order; the axis must have unit length.
// Dividing by 360 rather than 180 gives half the angle in radians, so 180 degrees about x becomes
// about {1, 0, 0, 0}.
DicePose Turned(float ax, float ay, float az, float degrees) {
    const float half = degrees * 3.14159265f / 360;
    const float s = std::sin(half);
    return {{0, 0, 0}, {ax * s, ay * s, az * s, std::cos(half)}};
}

}  // namespace

TEST(DieFaces, EachSquareLieShowsItsFaceAndOppositesSumToSeven) {
    struct Case {
        DicePose pose;
        int up;
    };
    const Case cases[] = {
        {Turned(1, 0, 0, 0), 1},  {Turned(1, 0, 0, 180), 6}, {Turned(1, 0, 0, -90), 2},
        {Turned(1, 0, 0, 90), 5}, {Turned(0, 0, 1, 90), 3},  {Turned(0, 0, 1, -90), 4},
        {Turned(0, 1, 0, 90), 1},  // turning about the vertical keeps the top
    };
    for (const Case& c : cases) {
        const DieFaces::Up up = DieFaces::FaceUp(c.pose);
        EXPECT_EQ(up.value, c.up);
        EXPECT_NEAR(up.alignment, 1, 1e-5);
        EXPECT_EQ(DieFaces::Opposite(up.value) + up.value, 7);
    }
}

TEST(DieFaces, TiltTellsHowLevelTheTopIs) {
    // Just short of 45 degrees, face 1 still wins: cos 44 is about 0.719, against 0.695 for the
    // neighbour coming up.
    const DieFaces::Up edge = DieFaces::FaceUp(Turned(1, 0, 0, 44));
    EXPECT_EQ(edge.value, 1);
    EXPECT_NEAR(edge.alignment, std::cos(44 * 3.14159265f / 180), 1e-5);
}

}  // namespace vb
