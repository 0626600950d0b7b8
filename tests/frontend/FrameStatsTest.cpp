#include "frontend/FrameStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStats, NearestRankPercentiles) {
    vb::FrameStats stats;
    EXPECT_EQ(stats.Percentile(50), 0);
    for (int i = 100; i >= 1; --i)
        stats.Add(i);
    EXPECT_EQ(stats.Percentile(50), 50);
    EXPECT_EQ(stats.Percentile(99), 99);
    EXPECT_EQ(stats.Percentile(100), 100);
    stats.Add(1000);  // one stall among 101 frames is the 99th percentile's business
    EXPECT_EQ(stats.Percentile(99), 100);
    EXPECT_GT(vb::FrameStats::PeakMemoryMiB(), 0);
}

}  // namespace
