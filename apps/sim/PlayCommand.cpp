/*
 * Plays a single stage without a window and prints its outcome as text or JSON. ParseOptions fills
 * a PlayOptions whose run part goes straight to StageRun, and RunPlay then loads the content, sets
 * the data folder, prepares the run and plays it. Report turns the outcome, a failed save and the
 * broken rules into the exit code. Errors go to stderr, apart from the result on stdout.
 */
#include <chrono>
#include <cstdio>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "apps/sim/SimOptions.h"
#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/data/GameData.h"
#include "game/harness/StageRun.h"
#include "platform/events/EventTrace.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kUsage =
    "usage: votebank-sim play --stage N [--seed S] [--data-dir D] [--content DIR]\n"
    "                         [--user autopilot|random|hard] [--opponent normal|hard]\n"
    "                         [--dice fast|physical|LIST]\n"
    "                         [--days K] [--resume] [--log] [--json] [--trace-events]\n";

constexpr std::string_view kHelp =
    "Plays one stage headless, the user's side by the autopilot, the other by the opponent.\n"
    "  --stage N        the stage to play (0 to 2 in the packaged content)\n"
    "  --seed S         the seed of every draw (default 0); the same seed plays the same stage\n"
    "  --data-dir D     the folder of the save files (default: the game's own)\n"
    "  --content DIR    content files in place of the packaged ones\n"
    "  --user U         autopilot (sensible, the default), random (taps any button) or hard\n"
    "                   (the autopilot trying each choice by playing the stage on)\n"
    "  --opponent L     normal (the default) or hard (the opponent at the level 困難)\n"
    "  --dice M         physical (default), fast (values drawn only), or a list such as\n"
    "                   3,5,1 thrown first, fast after it\n"
    "  --days K         stop at the turn start after K days, leaving the session files\n"
    "  --resume         continue from the session files in the data folder\n"
    "  --log            print the game's log lines to stderr\n"
    "  --json           print a final summary as JSON instead of the text lines\n"
    "  --trace-events   print each event raised on the game's thread as it is raised: the\n"
    "                   file, line and function that raised it and its listeners\n"
    "Exit code 0 on voting day or at the stop, 1 when the stage stalls or breaks a rule of\n"
    "the game's state (each printed to stderr), 2 for a bad command line.\n";

// A hard side's look-ahead keeps within its time by the machine's clock.
double WallSeconds() {
    // The steady clock does not jump when the system time is set. Its starting point is arbitrary,
    // so only the difference between two readings means something.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The defaults differ from those of balance: dice are physical, and the look-ahead gets a real
// clock to measure its time by.
struct PlayOptions {
    StageRun::Options run{.dice = DiceMode::Physical, .lookahead = {.wall = WallSeconds}};
    std::string data_dir;
    std::string content;
    bool log = false;
    bool json = false;
    bool trace = false;
    bool has_stage = false;
};

// Stores one option with its value, or sets error. On a bad value the field gets its default,
// which does no harm because ParseOptions drops the whole result once error is set.
bool ParseValue(PlayOptions& o, const std::string& a, const std::string& value,
                std::string& error) {
    // Tried for every option, but a failure matters only in the branch for stage, seed and days;
    // for a folder name the empty result is simply ignored. Everything but the seed stops at
    // 100000, so the casts to int below lose nothing.
    const auto number = SimOptions::Number(value, 0, a == "--seed" ? INT64_MAX : 100000);
    if (a == "--data-dir") {
        o.data_dir = value;
    } else if (a == "--content") {
        o.content = value;
    } else if (a == "--user") {
        auto user = SimOptions::User(value);
        if (!user) error = fmt::format("--user takes autopilot, random or hard, not '{}'", value);
        o.run.user = user.value_or(StageRun::User::Autopilot);
    } else if (a == "--opponent") {
        auto hard = SimOptions::HardOpponent(value);
        if (!hard) error = fmt::format("--opponent takes normal or hard, not '{}'", value);
        o.run.hard_opponent = hard.value_or(false);
    } else if (a == "--dice") {
        // The list 3,5,1 comes back as Fast with three values stored. Dice clears the vector
        // first, so a later --dice replaces an earlier list instead of adding to it.
        auto dice = SimOptions::Dice(value, o.run.dice_values);
        if (!dice) error = fmt::format("--dice takes fast, physical or values 1 to 6 like 3,5,1");
        o.run.dice = dice.value_or(DiceMode::Physical);
    } else if (a == "--stage" || a == "--seed" || a == "--days") {
        if (!number) {
            error = fmt::format("{} takes a whole number, not '{}'", a, value);
        } else if (a == "--stage") {
            o.run.stage = static_cast<int>(*number);
            // Stage 0 is a valid choice, so a separate flag records that the option was given.
            o.has_stage = true;
        } else if (a == "--seed") {
            o.run.seed = static_cast<std::uint64_t>(*number);
        } else {
            o.run.days = static_cast<int>(*number);
        }
    } else {
        error = fmt::format("unknown option '{}'", a);
    }
    return error.empty();
}

std::optional<PlayOptions> ParseOptions(const SimArgs& args, std::string& error) {
    PlayOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // These four stand alone and must be matched before the test for a following value;
        // otherwise --json as the last argument would be reported as lacking one. The conditional
        // below picks the field itself, and the assignment sets it.
        if (a == "--resume" || a == "--log" || a == "--json" || a == "--trace-events") {
            (a == "--resume" ? o.run.resume
             : a == "--log"  ? o.log
             : a == "--json" ? o.json
                             : o.trace) = true;
        } else if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", a);
        } else {
            ParseValue(o, a, args[++i], error);
        }
        // Checked after each argument, so the first mistake is the one the user reads.
        if (!error.empty()) return std::nullopt;
    }
    if (!o.has_stage) error = "--stage is required";
    return error.empty() ? std::optional(o) : std::nullopt;
}

// "event game/stage/PlayerMoveCtrl.cpp:140 PlayerMoveCtrl::Move (1 listener)": the path from
// the repository's top folder and the raising function without its namespace or signature.
void PrintRaise(const std::source_location& where, std::size_t listeners) {
    // The last match is taken, so a folder of the same name higher up in the path is passed over.
    // In /src/game/stage/Tile.cpp the match is at 4, and removing 5 characters leaves
    // game/stage/Tile.cpp. A path without any of these folders is printed whole.
    std::string_view file = where.file_name();
    for (std::string_view top : {"/game/", "/platform/", "/apps/", "/frontend/"}) {
        if (auto at = file.rfind(top); at != std::string_view::npos) {
            file.remove_prefix(at + 1);
            break;
        }
    }
    // The text of function_name depends on the compiler. From "void vb::PlayerMoveCtrl::Move(int)"
    // the cut at the bracket drops the parameters, the cut at the last space drops the return
    // type, and the prefix goes last. A bare name passes through unchanged.
    std::string_view function = where.function_name();
    function = function.substr(0, function.find('('));
    if (auto space = function.rfind(' '); space != std::string_view::npos)
        function.remove_prefix(space + 1);
    if (function.starts_with("vb::")) function.remove_prefix(4);
    fmt::print("event {}:{} {} ({} listener{})\n", file, where.line(), function, listeners,
               listeners == 1 ? "" : "s");
}

// Once the vote is reached there is a result and a next scene to show; any other outcome shows
// where the stage stands and which files hold it.
void PrintText(StageRun& run, StageRun::Outcome outcome) {
    const StageSummary& s = run.Summary();
    StageManager& sm = run.scene().stageManager();
    if (outcome == StageRun::Outcome::Voted) {
        fmt::print("voting day: {} ({} to {}){}; session files deleted, next scene {}\n",
                   s.winner == 0 ? "won" : "lost", s.sides[0].popularity, s.sides[1].popularity,
                   sm.First_time_stage_clear() ? ", first clear" : "",
                   run.game().gameManager().Destination_scene());
        return;
    }
    const int countdown = run.scene().stageSession().Data()._current_countdown;
    // The summary counts the days from zero, so after 3 days this prints day 4.
    fmt::print("day {} of {}: countdown {}, candidate {} to play\n", s.days + 1,
               sm.StageData()->Countdown(), countdown,
               run.scene().stageSession().Data()._whose_turn);
    // After a failed save the file list would mislead, and Report prints the failure instead.
    if (run.SaveFailed()) return;
    const GameData& data = run.game().gameData();
    fmt::print("saved: {}\n       {}\n       {}\n       {}\n", data.Stage_session_save_file(),
               data.User_session_save_file(), data.Opponent_session_save_file(),
               data.User_data_save_file());
}

int Report(StageRun& run, StageRun::Outcome outcome, const PlayOptions& o) {
    if (o.json) {
        fmt::print("{}\n", run.Summary().ToJson());
    } else {
        PrintText(run, outcome);
    }
    // The three checks are independent, so a run that stalls and also breaks rules prints both
    // before it answers 1.
    int code = 0;
    if (run.SaveFailed()) {
        fmt::print(stderr,
                   "votebank-sim play: the game could not be saved; the save before it is kept\n");
        code = 1;
    }
    if (outcome == StageRun::Outcome::Stalled) {
        fmt::print(stderr, "votebank-sim play: the stage did not come to a stop\n");
        code = 1;
    }
    for (const std::string& v : run.Violations()) {
        fmt::print(stderr, "votebank-sim play: broken rule: {}\n", v);
        code = 1;
    }
    return code;
}

}  // namespace

int RunPlay(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print("{}{}", kUsage, kHelp);
        return 0;
    }
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        fmt::print(stderr, "votebank-sim play: {}\n{}", error, kUsage);
        return 2;
    }
    const PlayOptions& o = *options;
    StreamLogSink sink(stderr, o.log ? LogLevel::Info : LogLevel::Warning);
    auto content = SimOptions::LoadContent(o.content);
    if (!content) return 1;
    if (o.run.stage >= content->GetStageCount()) {
        fmt::print(stderr, "votebank-sim play: the game has no stage {}\n", o.run.stage);
        return 2;
    }
    DataFolder folder(o.data_dir);
    folder.Path(GameData::_user_data_save_file);  // creates the folder
    content->_data_folder = folder.Dir();
    // Set before the StageRun is built, so that events raised while it is set up are printed too.
    if (o.trace) EventTrace::Set(&PrintRaise);
    StageRun run(content, o.run, nullptr);
    // Has to succeed before Play. The folder is added to the message only when resuming, where the
    // session files in it are what the run depends on.
    if (!run.Prepare(error)) {
        fmt::print(stderr, "votebank-sim play: {}{}\n", error,
                   o.run.resume ? " in " + folder.Dir() : "");
        return 1;
    }
    if (!o.json)
        fmt::print("stage {}, seed {}: {}\n", o.run.stage, o.run.seed,
                   o.run.resume ? "resuming the saved session" : "new session");
    // Play runs the stage to its end or stop while the arguments are worked out, so Report sees
    // the finished state.
    return Report(run, run.Play(), o);
}

}  // namespace vb
