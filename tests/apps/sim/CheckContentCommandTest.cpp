/*
 * Runs the sim program's check-content command and checks its output and exit codes: 0 for sound
 * content, 1 when problems are found, 2 for wrong usage.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/apps/sim/SimRun.h"

namespace {

using vb::test::RunResult;
using vb::test::RunSim;

TEST(CheckContentCommand, ShippedContentPassesWithOneSummaryLine) {
    const RunResult run = RunSim("check-content");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    // The counts are those of the shipped content and change along with it.
    EXPECT_TRUE(run.output.starts_with("content OK: 3 stages, 4 main story chapters"))
        << run.output;
    // One newline means that nothing is printed besides the summary.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1);
}

TEST(CheckContentCommand, DamagedCopyFailsNamingEveryProblem) {
    const std::string dir = std::string(VOTEBANK_TEST_DATA_DIR) + "/content/damaged";
    const RunResult run = RunSim("check-content " + dir);
    EXPECT_EQ(run.exit_code, 1);
    // Pins the form of a message: file, line, JSON path, problem.
    EXPECT_NE(run.output.find(dir + "/Stage0.json:5: /_countdown: expected an integer\n"),
              std::string::npos)
        << run.output;
    // The exact total reveals a check that stops reporting.
    EXPECT_NE(run.output.find("content check failed: 20 errors\n"), std::string::npos);
}

TEST(CheckContentCommand, HelpListsTheCommandsAndBadUseFails) {
    const RunResult help = RunSim("--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("check-content [DIR]"), std::string::npos) << help.output;
    EXPECT_EQ(RunSim("no-such-command").exit_code, 2);
    // The command takes one folder at most.
    EXPECT_EQ(RunSim("check-content a b").exit_code, 2);
}

}  // namespace
