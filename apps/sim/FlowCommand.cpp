/*
 * Plays the whole game without a window, from the title scene until the pilot is done, printing
 * each scene as it loads. RunFlow builds the data folder, the game, the scene report and the
 * FlowPilot in that order, then lets the game's scheduler step the pilot once a frame. The exit
 * code is 0 only when the pilot finishes without a problem, 1 when the content, the time limit or
 * the pilot fails, and 2 for a bad command line.
 */
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/app/FlowPilot.h"
#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/data/ContentLoader.h"
#include "game/progress/SceneTags.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kUsage =
    "usage: votebank-sim flow [--seed S] [--data-dir D] [--content DIR] [--max-plays N] [--log]\n";
// How long one frame of the run is, and how long the whole game may take.
constexpr double kFrame = 0.05;
// At 0.05 seconds a frame this allows 40 million frames, about 23 days on the game's clock, so it
// is met only by a run that makes no headway.
constexpr double kMaxSeconds = 2e6;

// A fresh data folder for a first run, removed afterwards.
class ScratchFolder {
  public:
    // mkdtemp creates the folder and writes its final name over the six X characters in place,
    // which is why the pattern is a local string that can be changed.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "votebank-flow-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    }
    // The error_code form keeps a failed removal from throwing out of the destructor, and an empty
    // name means there is no folder to remove.
    ~ScratchFolder() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Dir() const { return dir_; }

  private:
    std::string dir_;
};

struct FlowOptions {
    std::uint64_t seed = 0;
    std::string data_dir;
    std::string content;
    int max_plays = 60;
    bool log = false;
};

std::optional<FlowOptions> ParseOptions(const SimArgs& args, std::string& error) {
    FlowOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--seed" || a == "--max-plays") {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the value, and on empty text it stops at the
            // terminator as if all had been read, so both are refused by hand. For 12x the end
            // pointer rests on the x and the value is refused too. The limit of 10000 keeps the
            // number of plays within an int.
            if (value.empty() || *end != '\0' || value[0] == '-' ||
                (a == "--max-plays" && n > 10000)) {
                error = fmt::format("{} takes a whole number, not '{}'", a, value);
                return std::nullopt;
            }
            if (a == "--seed") o.seed = n;
            if (a == "--max-plays") o.max_plays = static_cast<int>(n);
        } else {
            error = fmt::format("unknown option '{}'", a);
            return std::nullopt;
        }
    }
    return o;
}

std::string Progress(const UserData& u) {
    return fmt::format(
        "game_progress {}, played_progress {}, current_stage {}, stage_story_index {}, "
        "next_main_story_index {}, current_main_story_index {}",
        u.Game_progress(), u.Played_progress(), u.Current_stage(), u.Stage_story_index(),
        u.Next_Main_story_index(), u.Current_main_story_index());
}

// Prints every scene with the progress after it, and each voting day's outcome.
Subscription ReportScenes(Game& game) {
    // The handler needs the game for as long as the subscription lives, so RunFlow keeps the
    // returned Subscription in a local declared after the game, which is destroyed before it.
    return game.scenes().sceneLoaded.Subscribe([&game](const std::string& scene) {
        fmt::print("{}: {}\n", scene, Progress(game.userData().Data()));
        auto* stage = dynamic_cast<StageSessionScene*>(game.scenes().ActiveScene());
        if (stage == nullptr) return;
        StageScene& s = stage->stage();
        // Each load of a stage scene adds the handler to that scene's own stage manager, so a
        // replayed stage reports its voting day again.
        s.stageManager().OnShowVotingResultEvent.Add([&s](bool win, bool first) {
            fmt::print("  voting day: {} ({} to {}){}\n", win ? "won" : "lost",
                       s.player(0).Total_Popularity(), s.player(1).Total_Popularity(),
                       first ? ", first clear" : "");
        });
    });
}

}  // namespace

int RunFlow(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print(
            "{}Plays the whole game from a first run (a new data folder unless --data-dir "
            "is given) and prints every scene with the progress after it.\n",
            kUsage);
        return 0;
    }
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        fmt::print(stderr, "votebank-sim flow: {}\n{}", error, kUsage);
        return 2;
    }
    const FlowOptions& o = *options;
    StreamLogSink sink(stderr, o.log ? LogLevel::Info : LogLevel::Error);
    auto content = ContentLoader::LoadDirectory(
        o.content.empty() ? ContentLoader::DefaultDirectory() : o.content);
    if (!content.ok()) {
        for (const auto& e : content.errors)
            fmt::print(stderr, "{}\n", e.Text());
        return 1;
    }
    // Declared before the folder and the game, so it is destroyed after them and the files go only
    // once the game has let go of them.
    std::optional<ScratchFolder> temp;
    if (o.data_dir.empty()) temp.emplace();
    DataFolder folder(o.data_dir.empty() ? temp->Dir() : o.data_dir);
    folder.Path(GameData::_user_data_save_file);  // creates the folder
    content.data->_data_folder = folder.Dir();
    Game game(content.data, Game::Config{o.seed, "", nullptr});
    // Subscribed before StartRun, so that the first scene is reported as well.
    const Subscription report = ReportScenes(game);
    FlowPilot pilot(game, FlowPilot::Options{o.max_plays, true});
    game.gameManager().StartRun(std::string(SceneTags::TITLE));
    Scheduler& scheduler = game.scheduler();
    scheduler.EveryFrame([&pilot](double) { pilot.Step(); });
    if (!scheduler.RunUntil([&pilot] { return pilot.Done(); }, kMaxSeconds, kFrame)) {
        fmt::print(stderr, "votebank-sim flow: the game did not come to its end\n");
        return 1;
    }
    // Coming to the end is not enough: the pilot may be done because it met a problem, and that
    // still counts as a failure.
    if (pilot.problem().empty()) return 0;
    fmt::print(stderr, "votebank-sim flow: {}\n", pilot.problem());
    return 1;
}

}  // namespace vb
