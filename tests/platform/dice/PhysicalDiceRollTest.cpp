/*
 * Throws one to three simulated dice and checks that the faces are fair and repeatable, that a die
 * reports once when at rest, that contacts are announced and that frame length has no influence. A
 * seeded Random supplies the numbers, RunToEnd or repeated Step calls move the roll forward, and
 * the results come from Values or from the events raised on the way.
 */
#include "platform/dice/PhysicalDiceRoll.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/dice/DieFaces.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace vb {

namespace {

// Returns rolls * dice values, throw after throw. One generator feeds all the throws, so its state
// carries over from one to the next and the whole list depends on the seed alone.
std::vector<int> Faces(std::uint64_t seed, int rolls, int dice) {
    std::vector<int> faces;
    Random random(seed);
    for (int i = 0; i < rolls; ++i) {
        PhysicalDiceRoll roll(dice, random);
        EXPECT_TRUE(roll.RunToEnd());
        for (int v : roll.Values())
            faces.push_back(v);
    }
    return faces;
}

}  // namespace

TEST(PhysicalDiceRoll, EveryRollEndsAndEachFaceComesUpFairly) {
    LogCapture quiet;
    int count[7] = {};
    for (int v : Faces(2024, 6000, 1))
        ++count[v];
    EXPECT_EQ(count[0], 0);
    // 6000 throws average 1000 a face with a standard deviation of about 29, so the limits of 900
    // and 1100 lie roughly three and a half deviations out. The fixed seed keeps the outcome the
    // same on each run.
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        EXPECT_GE(count[face], 900);
        EXPECT_LE(count[face], 1100);
    }
}

TEST(PhysicalDiceRoll, SameSeedSameFaces) {
    LogCapture quiet;
    for (int dice : {1, 3}) {
        const std::vector<int> first = Faces(7, 40, dice);
        EXPECT_EQ(first, Faces(7, 40, dice));
        EXPECT_NE(first, Faces(8, 40, dice));
    }
}

TEST(PhysicalDiceRoll, EachDieReportsOnceLyingFlatOnTheFloor) {
    LogCapture quiet;
    for (int dice : {2, 3}) {
        Random random(dice);
        PhysicalDiceRoll roll(dice, random);
        std::vector<int> reports(dice, 0);
        // Runs in the middle of RunToEnd, so the pose is the one at the moment of the report. It
        // has to be added before the roll starts, or early reports would be missed.
        roll.OnDieStopped.Add([&](int index, int value) {
            ++reports[index];
            const DicePose pose = roll.World().Dice()[index]->Pose();
            EXPECT_EQ(DieFaces::FaceUp(pose).value, value);
            EXPECT_NEAR(pose.position[1], DiceWorld::kDieSize / 2, 0.02);
        });
        ASSERT_TRUE(roll.RunToEnd());
        EXPECT_EQ(reports, std::vector<int>(dice, 1));
        int sum = 0;
        for (int v : roll.Values()) {
            EXPECT_TRUE(v >= 1 && v <= 6);
            sum += v;
        }
        EXPECT_EQ(roll.Sum(), sum);
    }
}

TEST(PhysicalDiceRoll, NewContactsAreAnnouncedWithTheOtherBodysTag) {
    Random random(3);
    PhysicalDiceRoll roll(2, random);
    std::vector<std::string> tags;
    roll.OnContact.Add([&](int, std::string_view tag) { tags.emplace_back(tag); });
    // Dice are released after half a second, so this step covers just the time they are held.
    roll.Step(0.5);
    EXPECT_TRUE(tags.empty()) << "held dice touch nothing";
    ASSERT_TRUE(roll.RunToEnd());
    EXPECT_NE(std::find(tags.begin(), tags.end(), "Floor"), tags.end());
    // A die settling on the floor touches it once, not on every step.
    EXPECT_LT(tags.size(), 40u);
}

TEST(PhysicalDiceRoll, FrameTimeDoesNotChangeTheThrow) {
    LogCapture quiet;
    Random first(11);
    PhysicalDiceRoll fixed(2, first);
    ASSERT_TRUE(fixed.RunToEnd());
    // The same seed must give the same faces whether a frame is short, long or an awkward length
    // such as 0.037 s.
    for (double frame : {1.0 / 60, 1.0 / 144, 0.037}) {
        Random again(11);
        PhysicalDiceRoll framed(2, again);
        while (!framed.Finished())
            framed.Step(frame);
        EXPECT_EQ(framed.Values(), fixed.Values()) << frame;
    }
}

TEST(PhysicalDiceRoll, DiceCountOutOfRangeThrowsOneDie) {
    // None, one more than the maximum of three, and a negative count.
    for (int count : {0, 4, -1}) {
        LogCapture log;
        Random random(1);
        PhysicalDiceRoll roll(count, random);
        EXPECT_EQ(roll.DiceCount(), 1);
        EXPECT_TRUE(log.Contains("Dice count " + std::to_string(count) + " out of range"));
    }
}

}  // namespace vb
