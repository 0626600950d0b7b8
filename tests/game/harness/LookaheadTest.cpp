/*
 * Plays stages on packaged content with in-memory files and checks that the look-ahead picks
 * repeatably and leaves the saved session alone. One test calls a look-ahead directly on the files
 * of a stopped stage; the others play whole stages with hard_opponent set and read the summary or
 * the divergence count afterwards. Each StageRun needs Prepare to succeed before Play, and the
 * directly used look-ahead is given TurnStarts before it is asked to Choose.
 */
#include "game/harness/Lookahead.h"

#include <map>

#include <gtest/gtest.h>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "platform/files/MemoryFileSystem.h"
#include "tests/game/app/PackagedContent.h"

namespace vb {
namespace {

// Takes a snapshot keyed by file name, so comparing two of them shows added, removed and changed
// files alike. An unreadable file gets a marker text and stays in the map instead of dropping out.
std::map<std::string, std::string> Files(FileSystem& fs, const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : fs.List(folder))
        texts[name] = fs.ReadFile(folder + "/" + name).value_or("(unreadable)");
    return texts;
}

StageSummary PlayHard(const std::shared_ptr<GameData>& content, int threads) {
    MemoryFileSystem files;
    StageRun::Options o{.stage = 1,
                        .seed = 5,
                        .user = StageRun::User::Hard,
                        .hard_opponent = true,
                        .lookahead = {.rollouts = 2, .threads = threads, .seconds = 0}};
    StageRun run(content, o, &files);
    std::string error;
    // Checked with EXPECT because gtest's ASSERT macros need a function returning void, and this
    // one returns a summary.
    EXPECT_TRUE(run.Prepare(error)) << error;
    EXPECT_EQ(run.Play(), StageRun::Outcome::Voted);
    EXPECT_TRUE(run.Violations().empty());
    return run.Summary();
}

// A stage stopped at a turn start: its files are what a look-ahead starts from.
TEST(Lookahead, ChoosingLeavesTheSessionFilesByteForByteAndRepeatsForTheSameSeed) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    MemoryFileSystem files;
    const StageRun::Options o{.stage = 0, .seed = 3, .days = 2};
    {
        StageRun run(content, o, &files);
        std::string error;
        ASSERT_TRUE(run.Prepare(error)) << error;
        ASSERT_EQ(run.Play(), StageRun::Outcome::Stopped);
    }
    const auto before = Files(files, "save");
    // Without this check two empty snapshots would compare equal and the test would pass on
    // nothing.
    ASSERT_TRUE(before.contains("StageSessionData"));
    std::vector<std::vector<int>> picks;
    for (int threads : {1, 2}) {
        // Options, seed and files are the same in both passes, so a difference between the two
        // lists of picks points to the thread count.
        Lookahead lookahead(content, o, 0, {.rollouts = 3, .threads = threads, .seconds = 0});
        lookahead.TurnStarts(files, 0);
        std::vector<int> made;
        // A pick is an index below the number of options: 0 to 2 for the first question, 0 or 1
        // for the second.
        for (int options : {3, 2}) {
            const int pick = lookahead.Choose(OpponentChoices::Decision::Direction, options, 0);
            EXPECT_GE(pick, 0);
            EXPECT_LT(pick, options);
            made.push_back(pick);
        }
        picks.push_back(made);
    }
    EXPECT_EQ(Files(files, "save"), before);
    EXPECT_EQ(picks[0], picks[1]);
}

TEST(Lookahead, AHardGameIsTheSameForTheSameSeedOnAnyNumberOfThreads) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    const StageSummary one = PlayHard(content, 1);
    const StageSummary two = PlayHard(content, 2);
    EXPECT_EQ(one.winner, two.winner);
    EXPECT_EQ(one.turns, two.turns);
    EXPECT_EQ(one.landings, two.landings);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(one.sides[i].popularity, two.sides[i].popularity);
        EXPECT_EQ(one.sides[i].money, two.sides[i].money);
        EXPECT_EQ(one.sides[i].squares_by_level, two.sides[i].squares_by_level);
    }
}

// Each rollout replays the turn so far from its start: it must meet the very questions the
// game met (with the rules' same answers), or the option it tries answers another one. Thrown
// dice, as the window throws them, draw otherwise than a rollout's: the values seen are
// thrown again.
TEST(Lookahead, EveryRolloutReplaysTheTurnToTheSameQuestion) {
    auto content = PackagedContent();
    ASSERT_NE(content, nullptr);
    const struct {
        int stage;
        DiceMode dice;
    } cases[] = {
        {0, DiceMode::Fast}, {1, DiceMode::Fast}, {2, DiceMode::Fast}, {0, DiceMode::Physical}};
    for (const auto& c : cases) {
        MemoryFileSystem files;
        StageRun::Options o{.stage = c.stage,
                            .seed = 11,
                            .dice = c.dice,
                            .hard_opponent = true,
                            .lookahead = {.rollouts = 1, .threads = 2, .seconds = 0}};
        StageRun run(content, o, &files);
        std::string error;
        ASSERT_TRUE(run.Prepare(error)) << error;
        EXPECT_EQ(run.Play(), StageRun::Outcome::Voted);
        // Index 1 is the computer's side. EXPECT lets the remaining cases run, so the message has
        // to name the stage and the dice.
        EXPECT_EQ(run.lookahead(1)->Diverged(), 0)
            << "stage " << c.stage << (c.dice == DiceMode::Physical ? " thrown dice" : "");
    }
}

}  // namespace
}  // namespace vb
