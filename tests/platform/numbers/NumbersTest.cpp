/*
 * Tests the conversion of floats to int, by rounding and by truncation, and the products of an int
 * and a float built on the same rules. Halves go to the even neighbour, values beyond int stop at
 * its limits, and NaN gives 0.
 */
#include "platform/numbers/Numbers.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(Numbers, RoundsHalvesToEvenAndTruncatesTowardZero) {
    struct Case {
        float in;
        int round, trunc;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 2147483520 is the largest float below 2^31, so it must still convert exactly, while 3e9 is
    // past the end and becomes INT_MAX.
    for (Case c : {Case{2.5f, 2, 2},
                   {3.5f, 4, 3},
                   {-2.5f, -2, -2},
                   {-3.5f, -4, -3},
                   {0.5f, 0, 0},
                   {1.5f, 2, 1},
                   {-0.5f, 0, 0},
                   {-2.7f, -3, -2},
                   {2.7f, 3, 2},
                   {2.4999999f, 2, 2},
                   {0.0f, 0, 0},
                   {-0.0f, 0, 0},
                   {8388609.0f, 8388609, 8388609},
                   {2147483520.0f, 2147483520, 2147483520},
                   {3e9f, INT_MAX, INT_MAX},
                   {-3e9f, INT_MIN, INT_MIN},
                   {-2147483648.0f, INT_MIN, INT_MIN},
                   {inf, INT_MAX, INT_MAX},
                   {-inf, INT_MIN, INT_MIN},
                   {nan, 0, 0}}) {
        EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(TruncToInt(c.in), c.trunc) << c.in;
    }
}

TEST(Numbers, ProductsAreFormedInSinglePrecision) {
    EXPECT_EQ(MulRound(5, 0.5f), 2);  // 2.5 -> 2
    EXPECT_EQ(MulRound(7, 0.5f), 4);  // 3.5 -> 4
    // The product is -3.5, and truncation drops the fraction toward zero; rounding down would give
    // -4.
    EXPECT_EQ(MulTrunc(-7, 0.5f), -3);
    // 0.7f is a little below 0.7: 3 * 0.7f is 2.0999999 in floats, not 2.1.
    EXPECT_EQ(MulTrunc(3, 0.7f), 2);
    // 16777217 has no float: it becomes 16777216 before the product.
    EXPECT_EQ(MulRound(16777217, 1.0f), 16777216);
    // The product is about 3e9, more than INT_MAX (2147483647), so it is clamped and does not
    // wrap.
    EXPECT_EQ(MulRound(999999999, 3.0f), INT_MAX);
    EXPECT_EQ(MulRound(-999999999, 3.0f), INT_MIN);
}

}  // namespace
}  // namespace vb
