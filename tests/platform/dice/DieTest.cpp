/*
 * Steps a DiceWorld by hand through two phases of a throw: the spin while a die is held, and the
 * kicks that free a die lying on another before it counts as stopped.
 */
#include "platform/dice/Die.h"

#include <gtest/gtest.h>

#include "platform/dice/DiceWorld.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

TEST(Die, HangsSpinningWithoutGravityUntilReleasedAtHalfASecond) {
    DiceWorld world;
    const float at[3] = {0, DiceWorld::kDropHeight, 0};
    Random random(5);
    Die& die = world.AddDie(at, random);
    die.Start();
    // Stopping short of 0.5 s keeps the die held for the checks that follow.
    while (world.Time() < 0.49)
        world.StepFixed();
    EXPECT_FALSE(die.Rolled());
    EXPECT_FLOAT_EQ(die.Pose().position[1], DiceWorld::kDropHeight);
    const DicePose before = die.Pose();
    world.StepFixed();
    EXPECT_NE(die.Pose().rotation[3], before.rotation[3]) << "spinning";
    // The small margin forces one more step if the summed time lands exactly on 0.5, so rounding
    // does not decide the result.
    while (world.Time() < 0.5 + 1e-9)
        world.StepFixed();
    EXPECT_TRUE(die.Rolled());
    world.Step(0.1);
    EXPECT_LT(die.Pose().position[1], DiceWorld::kDropHeight);
}

TEST(Die, DieRestingOnAnotherIsKickedOffBeforeItReports) {
    // The lower die is never thrown; the upper one drops onto it square, without spin.
    LogCapture log;
    DiceWorld world;
    const float below[3] = {0, DiceWorld::kDieSize / 2, 0};
    // These are centre heights: the lower die's top is at one die size and the upper die's
    // underside at one and a half, so it falls half a size.
    const float above[3] = {0, DiceWorld::kDieSize * 2, 0};
    Random random(9);
    // Added before the script is set, so that its draws cannot use up the zeros meant for the
    // upper die.
    world.AddDie(below, random);
    // Lying square and five spins of nothing; the kicks draw freely.
    random.Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Die& die = world.AddDie(above, random);
    die.Start();
    while (!die.Stopped() && world.Time() < 30)
        world.StepFixed();
    ASSERT_TRUE(die.Stopped());
    EXPECT_GE(log.Count("stucked"), 1u);
    // Half a die size is the centre height on the floor; still on top of the other die it would be
    // one and a half.
    EXPECT_NEAR(die.Pose().position[1], DiceWorld::kDieSize / 2, 0.02);
}

}  // namespace vb
