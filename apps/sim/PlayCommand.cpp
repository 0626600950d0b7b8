#include <cstdio>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/app/Game.h"
#include "game/app/SceneTags.h"
#include "game/data/ContentLoader.h"
#include "game/stage/StageScene.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kUsage =
    "usage: votebank-sim play --stage N [--seed S] [--data-dir D] [--content DIR] [--days K] "
    "[--resume] [--log]\n";

struct PlayOptions {
    int stage = -1;
    std::uint64_t seed = 0;
    std::string data_dir;
    std::string content;
    int days = -1;  // play to voting day
    bool resume = false;
    bool log = false;
};

std::optional<long long> ParseNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<PlayOptions> ParseOptions(const SimArgs& args, std::string& error) {
    PlayOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--resume") {
            o.resume = true;
            continue;
        }
        if (a == "--log") {
            o.log = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", a);
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "--data-dir") {
            o.data_dir = value;
        } else if (a == "--content") {
            o.content = value;
        } else if (a == "--stage" || a == "--seed" || a == "--days") {
            auto number = ParseNumber(value);
            if (!number || *number < 0 || (a != "--seed" && *number > 100000)) {
                error = fmt::format("{} takes a whole number, not '{}'", a, value);
                return std::nullopt;
            }
            if (a == "--stage") o.stage = static_cast<int>(*number);
            if (a == "--seed") o.seed = static_cast<std::uint64_t>(*number);
            if (a == "--days") o.days = static_cast<int>(*number);
        } else {
            error = fmt::format("unknown option '{}'", a);
            return std::nullopt;
        }
    }
    if (o.stage < 0) error = "--stage is required";
    return error.empty() ? std::optional(o) : std::nullopt;
}

// Plays the stage until voting day has been confirmed or the given days have passed
// (stopping at the next turn start, whose files are then on the disk).
int Play(Game& game, StageScene& scene, const PlayOptions& o) {
    StageManager& sm = scene.stageManager();
    int first_countdown = -1;  // read at the first turn start, once the session is loaded
    bool stop = false, voted = false;
    sm.OnPlayersTurnEvent.Add([&](int) {
        int countdown = scene.stageSession().Data()._current_countdown;
        if (first_countdown < 0) first_countdown = countdown;
        if (o.days >= 0 && first_countdown - countdown >= o.days) stop = true;
    });
    sm.OnShowVotingResultEvent.Add([&](bool, bool) { voted = true; });
    if (!scene.Start()) return 1;
    if (!game.scheduler().RunUntil([&] { return stop || voted; }, 1e6, 0.05)) {
        fmt::print(stderr, "votebank-sim play: the stage did not come to a stop\n");
        return 1;
    }
    const auto& stage = scene.stageSession().Data();
    if (voted) {
        int ours = scene.player(0).Total_Popularity(), theirs = scene.player(1).Total_Popularity();
        sm.SessionEnd();
        fmt::print("voting day: {} ({} to {}){}; session files deleted, next scene {}\n",
                   sm.Win() ? "won" : "lost", ours, theirs,
                   sm.First_time_stage_clear() ? ", first clear" : "",
                   game.gameManager().Destination_scene());
        return 0;
    }
    const GameData& data = game.gameData();
    fmt::print("day {} of {}: countdown {}, candidate {} to play\n",
               sm.StageData()->Countdown() - stage._current_countdown + 1,
               sm.StageData()->Countdown(), stage._current_countdown, stage._whose_turn);
    fmt::print("saved: {}\n       {}\n       {}\n       {}\n", data.Stage_session_save_file(),
               data.User_session_save_file(), data.Opponent_session_save_file(),
               data.User_data_save_file());
    game.userData().OnApplicationQuit(SceneTags::STAGE[static_cast<std::size_t>(o.stage)]);
    return 0;
}

}  // namespace

int RunPlay(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print(
            "{}Plays a stage with stand-in turns and leaves its session files in the data "
            "folder; --resume continues the saved stage.\n",
            kUsage);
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
    auto content = ContentLoader::LoadDirectory(
        o.content.empty() ? ContentLoader::DefaultDirectory() : o.content);
    if (!content.ok()) {
        for (const auto& e : content.errors)
            fmt::print(stderr, "{}\n", e.Text());
        return 1;
    }
    if (o.stage >= content.data->GetStageCount()) {
        fmt::print(stderr, "votebank-sim play: the game has no stage {}\n", o.stage);
        return 2;
    }
    DataFolder folder(o.data_dir);
    folder.Path(GameData::_user_data_save_file);  // creates the folder
    content.data->_data_folder = folder.Dir();
    Game game(content.data, Game::Config{o.seed, "", nullptr});
    UserDataManager& user = game.userData();
    user.ReadData(content.data->User_data_save_file());
    if (!user.LoadProblem().empty()) fmt::print(stderr, "{}\n", user.LoadProblem());
    if (o.resume) {
        if (user.Data().Current_stage() != o.stage) {
            fmt::print(stderr, "votebank-sim play: no saved session of stage {} in {}\n", o.stage,
                       folder.Dir());
            return 1;
        }
    } else {
        game.gameManager().DeleteStageSessionFiles();
    }
    user.StartChallengingStage(o.stage);
    user.Data().Current_stage(o.stage);
    std::vector<std::string> errors;
    auto scene = StageScene::Create(game, errors);
    if (!scene) {
        for (const auto& e : errors)
            fmt::print(stderr, "{}\n", e);
        return 1;
    }
    if (o.resume && !scene->sessionFiles().Exists()) {
        fmt::print(stderr, "votebank-sim play: no saved session of stage {} in {}\n", o.stage,
                   folder.Dir());
        return 1;
    }
    fmt::print("stage {}, seed {}: {}\n", o.stage, o.seed,
               o.resume ? "resuming the saved session" : "new session");
    return Play(game, *scene, o);
}

}  // namespace vb
