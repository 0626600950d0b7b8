/*
 * Throws the same seeded dice twice, once with RunToEnd and once through a DiceScheduleDriver that
 * a Scheduler runs in frames of 1/50 s. The faces must be equal and the finishing times within one
 * frame of each other.
 */
#include "platform/dice/DiceScheduleDriver.h"

#include <gtest/gtest.h>

#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

TEST(DiceScheduleDriver, FramesOfTheGameLoopThrowTheSameDiceAsFixedSteps) {
    LogCapture quiet;
    Random first(4);
    PhysicalDiceRoll direct(2, first);
    ASSERT_TRUE(direct.RunToEnd());

    Scheduler scheduler;
    Random again(4);
    PhysicalDiceRoll driven(2, again);
    {
        // The driver lives only in this scope, so the later second of scheduler time has nothing
        // left to step the world with.
        DiceScheduleDriver driver(scheduler, driven.World());
        ASSERT_TRUE(scheduler.RunUntil([&] { return driven.Finished(); }, 30, 1.0 / 50));
    }
    EXPECT_EQ(driven.Values(), direct.Values());
    EXPECT_NEAR(driven.World().Time(), direct.World().Time(), 1.0 / 50);

    // Gone with the driver: the world no longer moves.
    const double stopped_at = driven.World().Time();
    scheduler.RunFor(1);
    EXPECT_EQ(driven.World().Time(), stopped_at);
}

}  // namespace vb
