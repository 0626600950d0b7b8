/*
 * Plays the simulator's whole flow from a fixed seed as a child process and checks, from the
 * printed text alone, which scenes it enters. The scene names are first picked out of the output
 * in order; the test then looks at both ends of that list and for each stage in between.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/apps/sim/SimRun.h"

namespace {

using vb::test::RunResult;
using vb::test::RunSim;

// The scene names of the lines the flow prints for each scene it enters, in order.
std::vector<std::string> Scenes(const std::string& output) {
    std::vector<std::string> scenes;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        // Lines without this marker are passed over; from "Title: game_progress" the name kept is
        // "Title".
        const std::size_t colon = line.find(": game_progress");
        if (colon != std::string::npos) scenes.push_back(line.substr(0, colon));
        start = end + 1;
    }
    return scenes;
}

TEST(FlowCommand, AFirstRunFindsEveryStoryAndPlaysFromTheTitleToTheCreditsAndBackToTheMap) {
    const RunResult run = RunSim("flow --seed 1");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::vector<std::string> scenes = Scenes(run.output);
    // The check on size() - 2 below would wrap round on a list of one, so the test stops here
    // first.
    ASSERT_GE(scenes.size(), 3u) << run.output;
    EXPECT_EQ(scenes.front(), "Title");
    EXPECT_EQ(scenes[scenes.size() - 2], "EndScene") << run.output;
    EXPECT_EQ(scenes.back(), "StageSelect");
    for (const char* stage : {"Stage0", "Stage1", "Stage2"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), stage), scenes.end()) << stage;
    // Each stage counts as cleared only once all its stories have been found.
    std::size_t clears = 0;
    for (auto at = run.output.find("first clear"); at != std::string::npos;
         at = run.output.find("first clear", at + 1))
        ++clears;
    EXPECT_EQ(clears, 3u) << run.output;
}

}  // namespace
