/*
 * Checks how a list of command-line arguments turns into window options. Parse gives a result that
 * tests false when it refuses the arguments, and leaves the reason in the error string passed to
 * it. One test reads accepted options and the clock stepping that follows from them, the other
 * goes through refused ones and their exact messages.
 */
#include "frontend/WindowOptions.h"

#include <gtest/gtest.h>

namespace {

using vb::WindowOptions;

TEST(WindowOptions, ReadsTheTestHooks) {
    std::string error;
    auto o = WindowOptions::Parse({"--screenshot", "/tmp/a.png", "--after", "2.5", "--autoplay",
                                   "--data-dir", "/tmp/d", "--size", "1280x720", "--seed", "7"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->screenshot, "/tmp/a.png");
    EXPECT_DOUBLE_EQ(o->after, 2.5);
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->width, 1280);
    EXPECT_EQ(o->height, 720);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->FixedStep());
    EXPECT_FALSE(WindowOptions::Parse({}, error)->FixedStep());
    // Counting frames is enough to step the clock, with no screenshot asked for.
    EXPECT_TRUE(WindowOptions::Parse({"--bench-frames", "600"}, error)->FixedStep());
    // A sped-up run steps the clock too, but at the display's pace, as a player would see it.
    const auto fast = WindowOptions::Parse({"--speed", "8", "--idle-report", "10"}, error);
    ASSERT_TRUE(fast) << error;
    EXPECT_EQ(fast->speed, 8);
    EXPECT_DOUBLE_EQ(fast->idleReport, 10);
    EXPECT_TRUE(fast->FixedStep());
    EXPECT_FALSE(fast->Unpaced());
}

TEST(WindowOptions, RefusesBadCommandLinesWithTheReason) {
    // The rows with a bad --after also carry --screenshot, because --after alone is refused for
    // its missing partner. The values sit at the edges: --speed refuses 0 and 65 but takes 8
    // above, and 12x shows that digits followed by other text do not pass as a number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after does not take '-1'"},
        {{"--screenshot", "a.png", "--after", "nan"}, "--after does not take 'nan'"},
        {{"--after", "3"}, "--after goes with --screenshot"},
        {{"--bench-frames", "0"}, "--bench-frames does not take '0'"},
        {{"--bench-frames", "12x"}, "--bench-frames does not take '12x'"},
        {{"--size", "10x10"}, "--size does not take '10x10'"},
        {{"--seed", "-3"}, "--seed does not take '-3'"},
        {{"--speed", "0"}, "--speed does not take '0'"},
        {{"--speed", "65"}, "--speed does not take '65'"},
        {{"--idle-report", "0"}, "--idle-report does not take '0'"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(WindowOptions::Parse(args, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
