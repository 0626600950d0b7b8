/*
 * Compares the two dice modes with known outcomes: fast mode against scripted and seeded numbers,
 * physical mode against a PhysicalDiceRoll run to its end. A count of 5 must log a complaint and
 * fall back to one die in both.
 */
#include "platform/dice/DiceRolls.h"

#include <gtest/gtest.h>

#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/log/Log.h"

namespace vb {

TEST(DiceRolls, FastModeOnlyDrawsOneToSixPerDie) {
    Random random(1);
    random.Script({4, 1, 6});
    EXPECT_EQ(DiceRolls::Roll(DiceMode::Fast, 3, random), (std::vector<int>{4, 1, 6}));
    // Slots 0 and 7 catch values one step outside 1 to 6.
    int seen[8] = {};
    for (int i = 0; i < 600; ++i)
        ++seen[DiceRolls::Roll(DiceMode::Fast, 1, random)[0]];
    EXPECT_EQ(seen[0] + seen[7], 0);
    for (int face = 1; face <= 6; ++face)
        EXPECT_GT(seen[face], 0) << face;
}

TEST(DiceRolls, PhysicalModeThrowsTheDice) {
    LogCapture quiet;
    // Equal seeds feed both throws the same numbers; one shared generator would have moved on
    // before the second throw.
    Random a(5), b(5);
    PhysicalDiceRoll roll(2, a);
    ASSERT_TRUE(roll.RunToEnd());
    EXPECT_EQ(DiceRolls::Roll(DiceMode::Physical, 2, b), roll.Values());
}

TEST(DiceRolls, DiceCountOutOfRangeRollsOneDieInEitherMode) {
    for (DiceMode mode : {DiceMode::Fast, DiceMode::Physical}) {
        LogCapture log;
        Random random(2);
        EXPECT_EQ(DiceRolls::Roll(mode, 5, random).size(), 1u);
        EXPECT_TRUE(log.Contains("Dice count 5 out of range"));
    }
}

}  // namespace vb
