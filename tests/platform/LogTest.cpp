/*
 * Checks that log lines go to the newest live capture, and that the older one receives them again
 * once the newer is destroyed.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace vb {

TEST(Log, NewestCaptureGetsLinesAndOlderTakesOverAgain) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("Failed to access stage-1");
        EXPECT_TRUE(inner.Contains("Failed to access stage-1"));
        EXPECT_EQ(inner.lines()[0].level, LogLevel::Error);
    }
    Log::Infof("Load {}", "Session");
    EXPECT_EQ(outer.texts(), std::vector<std::string>{"Load Session"});
}

}  // namespace vb
