/*
 * Drives the whole game headless, from the title to the first map reached after the end scene, by
 * pressing the buttons a player would press. RunFlow builds the game on a data folder and lets the
 * scheduler call the pilot on each frame until it is done or the time runs out. The scene-loaded
 * handler clears the pilot's acted_ mark, and Step sets it once the scene has had its press, so
 * that a scene is not pressed again while the next one is on its way. A stage is the exception, as
 * its panels are answered one after another.
 */
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/abilities/StartingSkillsManager.h"
#include "game/app/EndScene.h"
#include "game/app/Game.h"
#include "game/app/SceneTags.h"
#include "game/app/StageSessionScene.h"
#include "game/app/StartingSkillsScene.h"
#include "game/app/TitleScene.h"
#include "game/data/ContentLoader.h"
#include "game/events/BaseStagePanel.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageScene.h"
#include "game/stageselect/FileOverwriteWarningCtrl.h"
#include "game/stageselect/StageSelectScene.h"
#include "game/story/DialogueScene.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/VotingResultPanelCtrl.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kUsage =
    "usage: votebank-sim flow [--seed S] [--data-dir D] [--content DIR] [--max-plays N] [--log]\n";
// How long one frame of the run is, and how long the whole game may take.
constexpr double kFrame = 0.05;
// At 0.05 seconds a frame this allows 40 million frames before the run is given up.
constexpr double kMaxSeconds = 2e6;

// A fresh data folder for a first run, removed afterwards.
class ScratchFolder {
  public:
    // mkdtemp writes the real name over the X's in pattern, so pattern is copied only after the
    // call succeeds. On failure dir_ stays empty, and the destructor then removes nothing.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "votebank-flow-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code form reports a failed removal here instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // Two copies would own one folder, and the first to be destroyed would delete it under the
    // other.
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
        // --log is the one option without a value, so it is handled before the check that a value
        // follows.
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
            // strtoull turns "-1" into a huge number, so a leading minus is refused. The test of
            // *end refuses trailing text such as "12x", and the limit on --max-plays lets it fit
            // an int.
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

// Presses what a player would on each scene: the title, every story in skip mode, on the map
// a new chapter first and otherwise the stage being challenged, the starting-skill screen's
// start; the stage plays itself with the user's autopilot.
class FlowPilot {
  public:
    // The handler keeps this pointer, so the pilot has to live for as long as the game may load
    // scenes.
    FlowPilot(Game& game, int max_plays) : game_(game), max_plays_(max_plays) {
        game.scenes().sceneLoaded.Add([this](const std::string& scene) { OnLoaded(scene); });
    }

    // Failure counts as done too, so that the scheduler stops at once. RunFlow then asks Failed
    // for the exit code.
    bool Done() const { return done_ || failed_; }
    bool Failed() const { return failed_; }
    void Step();

  private:
    void OnLoaded(const std::string& scene);
    void OnStageSelect(StageSelectScene& select);
    void OnStartingSkills(StartingSkillsScene& skills);
    void AnswerPanel(StageScene& stage);

    Game& game_;
    int max_plays_;
    // Counts the stage scenes loaded over the whole run and is not reset by a win. With the
    // default limit of 60, the 61st load fails the run.
    int plays_ = 0;
    // Set when the end scene loads. The run itself finishes at the next map, where done_ is set.
    bool ended_ = false;
    bool done_ = false;
    bool failed_ = false;
    // True once the current scene has had its press, which makes Step do nothing until another
    // scene loads.
    bool acted_ = false;
};

void FlowPilot::OnLoaded(const std::string& scene) {
    acted_ = false;
    fmt::print("{}: {}\n", scene, Progress(game_.userData().Data()));
    if (scene == SceneTags::END) ended_ = true;
    // Each loaded stage scene gets its dice mode and its result printer here, because both belong
    // to that scene's own objects.
    if (auto* stage = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene())) {
        StageScene& s = stage->stage();
        s.rollDice().SetMode(DiceMode::Fast);
        // The scene is captured by reference. The event comes from a manager reached through that
        // same scene, and the popularity is read when the vote is shown, not now.
        s.stageManager().OnShowVotingResultEvent.Add([&s](bool win, bool first) {
            fmt::print("  voting day: {} ({} to {}){}\n", win ? "won" : "lost",
                       s.player(0).Total_Popularity(), s.player(1).Total_Popularity(),
                       first ? ", first clear" : "");
        });
        if (++plays_ > max_plays_) {
            fmt::print(stderr, "votebank-sim flow: no first clear in {} plays\n", max_plays_);
            failed_ = true;
        }
    }
}

void FlowPilot::Step() {
    // A press during a scene change could reach a scene that is leaving or not yet ready, so the
    // pilot waits for the transition to finish.
    if (acted_ || !game_.gameManager().FinishedTransition()) return;
    Scene* scene = game_.scenes().ActiveScene();
    if (auto* title = dynamic_cast<TitleScene*>(scene)) {
        // acted_ takes the answer of Submit, so a press that was not accepted is tried again on
        // the next frame.
        acted_ = title->title.TapArea.Submit();
    } else if (auto* dialogue = dynamic_cast<DialogueScene*>(scene)) {
        // A dialogue that is not playing yet leaves acted_ false, and the skip waits for a later
        // frame.
        if (dialogue->dialogue.Playing()) acted_ = dialogue->dialogue.SkipBtn->Submit();
    } else if (auto* select = dynamic_cast<StageSelectScene*>(scene)) {
        OnStageSelect(*select);
    } else if (auto* skills = dynamic_cast<StartingSkillsScene*>(scene)) {
        OnStartingSkills(*skills);
    } else if (auto* stage = dynamic_cast<StageSessionScene*>(scene)) {
        // acted_ is left false here, since one stage shows many panels and each needs its own
        // answer. A scene with no branch, such as the end scene, gets no press.
        AnswerPanel(stage->stage());
    }
}

// On the user's turn every question is answered yes; so is the voting result, whoever
// played the last turn.
void FlowPilot::AnswerPanel(StageScene& stage) {
    BaseStagePanel* panel = stage.stageUI().currentPanel;
    // A closing panel has already been answered, and one without a confirm button has nothing to
    // press.
    if (panel == nullptr || panel->Closing() || !panel->ConfirmBtn) return;
    const PlayerSessionDataManager* current = stage.stageManager().GetCurrentPlayerData();
    const bool result = dynamic_cast<VotingResultPanelCtrl*>(panel) != nullptr;
    // Player 0 is the user. On the other side's turn the panel is left alone, unless it is the
    // voting result, which would otherwise wait for ever when the opponent moved last.
    if (!result && (current == nullptr || current->Player_idx() != 0)) return;
    if (panel->ConfirmBtn->button().CanPress()) panel->ConfirmBtn->Submit();
}

// The black-market lesson is read through first, a tap a frame; then the stage starts.
void FlowPilot::OnStartingSkills(StartingSkillsScene& skills) {
    // Returning without setting acted_ brings Step back here on the next frame, so the taps go on
    // until the lesson is recorded as seen.
    if (!game_.userData().CheckTutorialRecord(TutorialType::STARTING_SKILLS)) {
        ui::Button& tap = skills.tutorial().dialogue().ClickDetection;
        if (tap.node().activeInHierarchy()) tap.Submit();
        return;
    }
    // The button is looked up by name in the node tree. If the node or its button is not there,
    // acted_ stays false and the search is repeated on the next frame.
    ui::Node* start = skills.skills().root().Find("StartBtn");
    acted_ = start != nullptr && start->Get<ui::Button>() != nullptr &&
             start->Get<ui::Button>()->Submit();
}

void FlowPilot::OnStageSelect(StageSelectScene& select) {
    // Set before any choice is made, so one visit to the map makes one choice, whether or not its
    // presses are accepted.
    acted_ = true;
    if (ended_) {
        done_ = true;
        return;
    }
    for (auto& chapter : select.stageSelect.MainStoryBtns) {
        // A new chapter goes before any stage, and the return keeps a stage from being started on
        // the same visit.
        if (chapter->_newStory) {
            chapter->Btn.Submit();
            return;
        }
    }
    const int stages = game_.gameData().GetStageCount();
    // Progress can reach the number of stages once all are cleared, so it is capped at the last
    // one: with 3 stages, progress 3 picks stage 2. Content without stages gives -1, which is the
    // failure below.
    const int stage = std::min(game_.userData().Data().Game_progress(), stages - 1);
    if (stage < 0) {
        fmt::print(stderr, "votebank-sim flow: no stage is open on the map\n");
        failed_ = true;
        return;
    }
    StageBtnCtrl& button = *select.stageSelect.StageBtns[static_cast<std::size_t>(stage)];
    // The order matters: the stage is chosen, then started, and the overwrite warning is looked
    // for only after the start, which is the press that can raise it.
    button.Btn.Submit();
    button.StartBtn.Submit();
    if (FileOverwriteWarningCtrl* warning = button.Warning()) warning->YesBtn.Submit();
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
    // Declared before the folder and the game, so it is destroyed after them and the files are not
    // removed while either still exists. With --data-dir it stays empty, and the given folder is
    // kept.
    std::optional<ScratchFolder> temp;
    if (o.data_dir.empty()) temp.emplace();
    DataFolder folder(o.data_dir.empty() ? temp->Dir() : o.data_dir);
    folder.Path(GameData::_user_data_save_file);  // creates the folder
    // The save folder is set before the game is built on this content.
    content.data->_data_folder = folder.Dir();
    Game game(content.data, Game::Config{o.seed, "", nullptr});
    // The pilot is made before the title is started so that its handler sees that first scene
    // load.
    FlowPilot pilot(game, o.max_plays);
    game.gameManager().StartRun(std::string(SceneTags::TITLE));
    Scheduler& scheduler = game.scheduler();
    scheduler.EveryFrame([&pilot](double) { pilot.Step(); });
    // A false answer means the time ran out first. A pilot that gave up ends the wait normally and
    // is told apart by Failed below.
    if (!scheduler.RunUntil([&pilot] { return pilot.Done(); }, kMaxSeconds, kFrame)) {
        fmt::print(stderr, "votebank-sim flow: the game did not come to its end\n");
        return 1;
    }
    return pilot.Failed() ? 1 : 0;
}

}  // namespace vb
