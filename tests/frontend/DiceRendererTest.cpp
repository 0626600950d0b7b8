#include "frontend/DiceRenderer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/frontend/SoftwareTarget.h"

namespace {

using vb::DicePose;
using vb::DiceRenderer;
using vb::test::SoftwareTarget;

// Where the middle of the top face of a die resting at (x, z) lands on the canvas.
vb::Vector2 TopCentre(float x, float z) {
    const float t = DiceRenderer::kTiltRadians;
    return {DiceRenderer::kScale * x, DiceRenderer::kScale * (std::sin(t) + z * std::cos(t))};
}

DicePose Resting(float x, float z, float qx = 0, float qw = 1) {
    DicePose pose;
    pose.position[0] = x;
    pose.position[1] = 0.5f;
    pose.position[2] = z;
    pose.rotation[0] = qx;
    pose.rotation[3] = qw;
    return pose;
}

bool Reddish(Uint32 c) {
    return SoftwareTarget::Red(c) > 150 && SoftwareTarget::Green(c) < 80 &&
           SoftwareTarget::Blue(c) < 80;
}
bool Light(Uint32 c) {
    return SoftwareTarget::Red(c) > 180 && SoftwareTarget::Green(c) > 180 &&
           SoftwareTarget::Blue(c) > 170;
}

TEST(DiceRenderer, TheFaceThePhysicsReadsIsTheFaceDrawnOnTop) {
    SoftwareTarget target(1920, 1080);
    DiceRenderer dice(*target.painter);
    target.Clear();
    // Unturned, the die shows 1 (its single red pip); turned half round its x axis, 6,
    // whose middle is bare.
    const DicePose poses[2] = {Resting(-2, 0), Resting(2, 0, 1, 0)};
    dice.Draw(poses, target.letterbox);
    EXPECT_TRUE(Reddish(target.At(TopCentre(-2, 0))));
    EXPECT_TRUE(Light(target.At(TopCentre(2, 0))));
    // Off the dice, only the cleared canvas.
    EXPECT_EQ(target.At({0, 0}) & 0xFFFFFF, 0u);
}

}  // namespace
