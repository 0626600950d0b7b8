/*
 * Tests the seeded generator and the draws built on it: raw bits, integer and real ranges, and
 * unit values. A generator's state is a plain value that can be copied and compared, which the
 * tests use to see whether a call drew anything. Scripted values, once queued, are handed out
 * before the generator is stepped.
 */
#include "platform/random/Random.h"

#include <array>
#include <climits>

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

TEST(Random, MatchesThePcg32ReferenceOutput) {
    Random rng(42, 54);
    for (std::uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(rng.Next(), expected);
    }
}

TEST(Random, SameSeedSameDrawsAndCopiesContinueAlike) {
    Random a(7), b(7), other(8);
    for (int i = 0; i < 5; ++i)
        a.Range(0, 100);
    // Copied after five draws, so the copy has to carry on from the middle of the sequence and not
    // from the seed.
    Random copy = a;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(-5, 5);
        EXPECT_EQ(copy.Range(-5, 5), x);
    }
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += b.Next() == other.Next();
    // Different seeds may still agree now and then by chance, so a few equal draws are allowed.
    EXPECT_LT(same, 3);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndIsEven) {
    Random rng(1);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        int x = rng.Range(4, 7);
        ASSERT_GE(x, 4);
        ASSERT_LT(x, 7);
        ++counts[x - 4];
    }
    // 30000 draws over three values give about 10000 each, with a standard deviation near 82, so
    // 400 leaves ample room.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 400);

    Random before = rng;
    // An empty or reversed range answers its lower bound.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng, before);  // nothing drawn
    // The width of this range, 2^32 - 1, does not fit in an int.
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(rng.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, RealDrawsIncludeBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // A step of 0x100 in the bits must already show: one step below the top is less than 1, and
    // one step above zero is more than 0.
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
    Random rng(3);
    for (int i = 0; i < 1000; ++i) {
        float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = rng.Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
    }
}

TEST(Random, ScriptedDrawsComeFirstWithoutSteppingTheGenerator) {
    Random rng(9), twin(9);
    // The three values are used in order, one per draw, whatever kind of draw asks.
    rng.Script({4, 0.25, 2.5});
    EXPECT_EQ(rng.Range(1, 7), 4);
    EXPECT_EQ(rng.Value(), 0.25f);
    EXPECT_EQ(rng.Range(0.0f, 10.0f), 2.5f);
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
    EXPECT_EQ(rng.Next(), twin.Next());
}

TEST(Random, ScriptedValueOutsideItsDrawIsReportedAndClamped) {
    LogCapture log;
    Random rng;
    rng.Script({7, -1, 1.5, 20});
    // The upper bound of an integer range is excluded, so 7 is clamped to 6; the real range below
    // includes its end, so 20 becomes 10.
    EXPECT_EQ(rng.Range(1, 7), 6);
    EXPECT_EQ(rng.Value(), 0.0f);
    EXPECT_EQ(rng.Value(), 1.0f);
    EXPECT_EQ(rng.Range(0.0f, 10.0f), 10.0f);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Random: scripted draw 7 is outside [1, 7)"));
}

}  // namespace
}  // namespace vb
