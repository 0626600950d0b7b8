/*
 * Runs the simulator as a child process through RunSim and checks what a command line user gets:
 * exit codes, printed lines and the files left behind. Runs that play a game are given a
 * TempFolder path as --data-dir, so two runs share a save only where a test passes the same path
 * twice. In these tests code 0 is success, 1 a game that could not be resumed or saved, and 2 a
 * refused argument. Expected scores belong to a fixed seed, so a change to the rules or to the
 * order of random draws can move them.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "tests/apps/sim/SimRun.h"

#include "tests/game/board/TestBoards.h"
#include "tests/platform/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using vb::test::RunResult;
using vb::test::RunSim;

// Binary mode keeps the bytes as they are on disk, which the comparisons of saves rely on. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped content with a small ring board on stage 0, whose regions are the stage's own.
std::string ContentWithBoard(const vb::test::TempFolder& folder) {
    const fs::path shipped = fs::path(VOTEBANK_ASSETS_DIR) / "data";
    const fs::path dir = fs::path(folder.Dir()) / "content";
    fs::create_directories(dir);
    // Only the copies are edited, so the shipped data stays as it is. copy_file takes regular
    // files: a subfolder in the shipped data would make it throw.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        fs::copy_file(entry.path(), dir / entry.path().filename());
    }
    // The last two arguments make bad JSON throw and let the stage file hold comments.
    auto stage =
        nlohmann::json::parse(ReadAll((dir / "Stage0.json").string()), nullptr, true, true);
    std::vector<std::string> regions;
    for (const auto& rc : stage["_region_characteristics"])
        regions.push_back(rc["_region"]);
    nlohmann::json board = vb::test::RingBoard(2, 2, regions);
    board["story_locations"] = nlohmann::json::array();
    // One story square for each of the stage's stories: three stories give three DESTINY entries.
    for (std::size_t i = 0; i < stage["_stage_stories"].size(); ++i) {
        board["story_locations"].push_back({{"tileType", "DESTINY"}, {"region", "NONE"}});
    }
    stage["board"] = board;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // simulator reads it.
    std::ofstream((dir / "Stage0.json").string()) << stage.dump(2);
    return dir.string();
}

// Four runs on one save folder, in an order that matters: start, resume for a day, resume to the
// end, then resume with nothing left.
TEST(PlayCommand, PlaysSomeDaysLeavesTheFilesAndResumesFromThem) {
    vb::test::TempFolder folder;
    const std::string content = ContentWithBoard(folder);
    const std::string common =
        "play --stage 0 --seed 5 --content " + content + " --data-dir " + folder.Path("save");

    // Days count from 1, so two days played stop the game at day 3, with 15 - 2 = 13 left on the
    // countdown.
    RunResult first = RunSim(common + " --days 2");
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_NE(first.output.find("day 3 of 15: countdown 13, candidate 0 to play"),
              std::string::npos)
        << first.output;
    for (const char* name :
         {"StageSessionData", "UserSessionData", "OpponentSessionData", "UserData"}) {
        EXPECT_TRUE(fs::exists(folder.Path("save/" + std::string(name)))) << name;
        EXPECT_NE(first.output.find(folder.Path("save/" + std::string(name))), std::string::npos);
    }
    // Pins the start of the save byte for byte: compact JSON with the countdown first and the
    // tiles next.
    EXPECT_TRUE(ReadAll(folder.Path("save/StageSessionData"))
                    .starts_with(R"({"_current_countdown":13,"electoral_tiles":[)"));

    // One more day on top of the saved two: day 4, countdown 15 - 3 = 12.
    RunResult resumed = RunSim(common + " --resume --days 1");
    ASSERT_EQ(resumed.exit_code, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("resuming"), std::string::npos);
    EXPECT_NE(resumed.output.find("day 4 of 15: countdown 12"), std::string::npos)
        << resumed.output;

    // Without --days the run goes on to voting day.
    RunResult to_the_end = RunSim(common + " --resume");
    ASSERT_EQ(to_the_end.exit_code, 0) << to_the_end.output;
    // Both sides play by the opponent's rules on this small ring, its squares of fortune too,
    // abilities included.
    EXPECT_NE(to_the_end.output.find("voting day: won (1270 to -172)"), std::string::npos)
        << to_the_end.output;
    // A finished game takes its stage file away, so the next --resume finds no game and exits with
    // 1.
    EXPECT_FALSE(fs::exists(folder.Path("save/StageSessionData")));

    RunResult nothing = RunSim(common + " --resume");
    EXPECT_EQ(nothing.exit_code, 1);
    EXPECT_EQ(RunSim("play --stage x").exit_code, 2);
}

}  // namespace

namespace {

TEST(PlayCommand, TheJsonSummaryAgreesWithItselfAndASeedReplaysIt) {
    vb::test::TempFolder folder;
    const std::string common =
        "play --stage 1 --seed 4 --dice fast --json --data-dir " + folder.Path("save");
    // With stderr dropped, the output is stdout alone and must parse as a single JSON value.
    RunResult run = RunSim(common, "/dev/null");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto summary = nlohmann::json::parse(run.output);
    EXPECT_EQ(summary["stage"], 1);
    EXPECT_TRUE(summary["voted"]);
    // Each day holds one turn for either side, so 15 days would make 30 turns.
    EXPECT_EQ(summary["turns"], 2 * summary["days"].get<int>());
    // The comparison is strict: level popularity counts as a win for the opponent.
    const bool user_ahead = summary["user"]["popularity"] > summary["opponent"]["popularity"];
    EXPECT_EQ(summary["winner"], user_ahead ? "user" : "opponent");
    for (const char* side : {"user", "opponent"}) {
        int squares = 0;
        for (int n : summary[side]["squares_by_level"])
            squares += n;
        EXPECT_LE(squares, 40);
        EXPECT_LE(summary[side]["crystals"].get<int>(), 9);
    }
    // Played again for a new user: the first run's user record now holds its destinies.
    const std::string again =
        "play --stage 1 --seed 4 --dice fast --json --data-dir " + folder.Path("again");
    // The two runs use different folders, so equal output also means that the summary does not
    // print the save path.
    EXPECT_EQ(RunSim(again, "/dev/null").output, run.output);
}

// A save that cannot be written (here a folder stands where the new board file would wait)
// is no "saved:": the command says so and fails, and the set saved before stays.
TEST(PlayCommand, ASaveThatFailsIsReportedAndTheCommandFails) {
    // The first run leaves a good save; the second must fail without touching it.
    vb::test::TempFolder folder;
    const std::string common = "play --stage 0 --seed 2 --data-dir " + folder.Path("save");
    ASSERT_EQ(RunSim(common + " --days 1").exit_code, 0);
    const std::string kept = ReadAll(folder.Path("save/StageSessionData"));
    // The inner folder keeps StageSessionData.next from being empty, so it can neither be opened
    // as a file nor cleared by a plain remove.
    fs::create_directories(folder.Path("save/StageSessionData.next/blocked"));
    RunResult failed = RunSim(common + " --resume --days 1");
    EXPECT_EQ(failed.exit_code, 1) << failed.output;
    EXPECT_EQ(failed.output.find("saved:"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("the game could not be saved; the save before it is kept"),
              std::string::npos)
        << failed.output;
    EXPECT_EQ(ReadAll(folder.Path("save/StageSessionData")), kept);
}

// The trace walks a day in the order of play: the roll, the steps, the square's question,
// the turn's end; the same run without it prints no event and ends on the same day line.
TEST(PlayCommand, TracesEachEventRaisedWithItsSource) {
    vb::test::TempFolder folder;
    const std::string common = "play --stage 0 --seed 1 --dice fast --days 1 --data-dir ";
    RunResult traced = RunSim(common + folder.Path("traced") + " --trace-events", "/dev/null");
    ASSERT_EQ(traced.exit_code, 0) << traced.output;
    // Each search starts at the previous hit, so the names must turn up in this order; a match
    // further back does not count.
    std::size_t at = 0;
    for (const char* raise :
         {"game/stage/PlayerRollDiceCtrl.cpp:", "PlayerMoveCtrl::AskDirection",
          "PlayerSessionDataManager::SetCurrentTile", "ElectoralTileEventHandler::AskOccupy",
          "StageManager::EndPlayersTurn"}) {
        at = traced.output.find(raise, at);
        ASSERT_NE(at, std::string::npos) << raise;
    }
    // Its own folder, so this run meets none of the records that the traced run left.
    RunResult plain = RunSim(common + folder.Path("plain"), "/dev/null");
    EXPECT_EQ(plain.output.find("event "), std::string::npos);
    const std::size_t day = plain.output.find("day 2 of");
    ASSERT_NE(day, std::string::npos) << plain.output;
    const std::string day_line = plain.output.substr(day, plain.output.find('\n', day) - day);
    EXPECT_GT(traced.output.find(day_line), traced.output.rfind("event ")) << day_line;
}

// Each bad option follows a valid --stage 0, so the option alone must cause the refusal. "3,,4" is
// a dice list with an empty entry.
TEST(PlayCommand, RefusesBadValuesAndExplainsItself) {
    RunResult help = RunSim("play --help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* option :
         {"--user", "--dice", "--days", "--resume", "--json", "--trace-events"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    for (const char* bad : {"--user lazy", "--dice 7", "--dice 3,,4", "--dice slow", "--days -1",
                            "--seed x", "--colour red"}) {
        RunResult r = RunSim(std::string("play --stage 0 ") + bad);
        EXPECT_EQ(r.exit_code, 2) << bad << ": " << r.output;
    }
    EXPECT_EQ(RunSim("play --stage 5").exit_code, 2);
}

TEST(BalanceCommand, ReportsTheFiguresOfSeededGamesOnSeveralThreads) {
    // Eight games from seed 3 use the seeds 3 to 3 + 8 - 1 = 10, one for each game.
    RunResult run = RunSim("balance --stage 0 --games 8 --seed 3 --jobs 3");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    for (const char* line :
         {"stage 0: 8 games (seeds 3 to 10), 8 ended on voting day", "user      wins",
          "opponent  wins", "average final margin", "leader with a third of the days left",
          "moves ended per game: electoral", "average days with a stronghold",
          "games with a stronghold: ", "games with money or popularity at its limit: 0",
          "games that did not end or broke a rule: 0"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    // The same seeds give the same figures, however many threads play them.
    EXPECT_EQ(RunSim("balance --stage 0 --games 8 --seed 3 --jobs 1").output, run.output);
    // --games has to be given, and at least one job is needed.
    EXPECT_EQ(RunSim("balance --stage 0").exit_code, 2);
    EXPECT_EQ(RunSim("balance --stage 0 --games 2 --jobs 0").exit_code, 2);
}

}  // namespace
