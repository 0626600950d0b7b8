/*
 * Runs the story command on dialogue scripts and checks the text it prints for them. Shipped
 * scripts must play through without a complaint, while a damaged one must still play to its end
 * yet make the command exit with 1. Expected lines are matched with their leading spaces and line
 * numbers, so these checks also hold the print layout in place.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/apps/sim/SimRun.h"

namespace {

namespace fs = std::filesystem;

using vb::test::RunResult;
using vb::test::RunSim;

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(StoryCommand, EveryShippedScriptPlaysToItsEndWithoutAProblem) {
    std::string args;
    std::size_t files = 0;
    for (const char* folder : {"StoryFiles", "OpeningDialogueFiles"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(VOTEBANK_ASSETS_DIR) / folder)) {
            args += " " + std::string(folder) + "/" + entry.path().stem().string();
            ++files;
        }
    }
    // With hardly any scripts found, the checks below would prove little.
    ASSERT_GE(files, 4u);
    const RunResult run = RunSim("story" + args);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    // One header and one end line per script: a script cut short would leave fewer ends than
    // files.
    EXPECT_EQ(Count(run.output, "== "), files);
    EXPECT_EQ(Count(run.output, "      end\n"), files);
    EXPECT_EQ(Count(run.output, "warning:"), 0u) << run.output;
    EXPECT_EQ(Count(run.output, "error:"), 0u) << run.output;
    EXPECT_EQ(Count(run.output, "skipped"), 0u) << run.output;
}

TEST(StoryCommand, ShowsBriefingsWithTheirHeads) {
    const RunResult run = RunSim("story OpeningDialogueFiles/Stage0_Opening");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("   2  [博魯多, jumps] 博魯多: "), std::string::npos) << run.output;
}

TEST(StoryCommand, DamagedOrMissingScriptsFailNamingTheProblem) {
    const std::string damaged =
        std::string(VOTEBANK_TEST_DATA_DIR) + "/story/StoryFiles/Damaged.txt";
    const RunResult run = RunSim("story " + damaged);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("   3  [岳希德 face 0 lit] [-] [-] 岳希德: 好。\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("   4  skipped: 4 columns"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("warning: " + damaged + " line 5: unknown transition \"閃爍\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("   6  [岳希德 face 0 lit] [-] [-] 岳希德: 完。\n      end\n"),
              std::string::npos);

    // A script that cannot be read gives 1, unlike the bad command lines below, which give 2.
    const RunResult missing = RunSim("story StoryFiles/NoSuchStory");
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_NE(missing.output.find("error: Cannot read story file StoryFiles/NoSuchStory"),
              std::string::npos)
        << missing.output;
    EXPECT_EQ(RunSim("story").exit_code, 2);
    EXPECT_EQ(RunSim("story --bad x").exit_code, 2);
}

}  // namespace
