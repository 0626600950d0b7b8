#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

#include "platform/events/Subscription.h"

namespace vb {

class BaseStagePanel;
class Game;
class StageScene;
class StageSelectScene;
class StartingSkillsScene;
class Tile;
class TutorialManager;
class DialogueScene;
class DialogueManager;

// A first run of the whole game played by a patient player, for the screen catalogue: it
// names the state each screen is in ("Title", "Stage-RouteRecordPanel", "Stage-Lesson-MONEY",
// ...) and, while a state it has not shown yet is on screen, nobody presses anything, so
// the catalogue can take its picture and say when it has. It taps through every story line,
// opens the settings and each stage's panel on the map, reads the lessons and lets the
// user's autopilot play the stages, to the end scene.
class ScreenTour {
  public:
    // How long a named state stays untouched before its picture is taken: the open clips
    // of panels and the fades are over by then.
    static constexpr double kSettleSeconds = 0.6;
    // The votes are counted in a few frames: they are taken on their way.
    static constexpr double kCountSettleSeconds = 1.0 / 30;
    // The credits rise from below the screen: taken once they fill it.
    static constexpr double kCreditsSettleSeconds = 8;
    // The cameras fly to the overhead map.
    static constexpr double kCameraSettleSeconds = 2;

    explicit ScreenTour(Game& game);
    ~ScreenTour();
    ScreenTour(const ScreenTour&) = delete;
    ScreenTour& operator=(const ScreenTour&) = delete;

    // Starts the run at the title.
    void Start();
    // Stages played again after the end, while some stage panel has not been shown.
    static constexpr int kExtraPlays = 6;
    // Lines of the first story read before its backlog and auto mode are looked at.
    static constexpr int kStoryLinesBeforeComforts = 6;
    // Frames a replay's turn waits for its roll before it opens an unseen panel.
    static constexpr int kOpenFrames = 120;
    // The user's turns of a stage before the tour looks at the squares' cards, so that some
    // squares are owned by then.
    static constexpr int kCardTurns = 3;

    // Once a frame, after the clock's tick: presses on where nothing waits for a picture.
    void Step();
    bool Done() const { return done_; }

    // The state on screen now; empty between states (a transition, a line being typed).
    const std::string& State() const { return state_; }
    // A state on screen whose picture has not been taken yet: everyone waits.
    bool Waiting() const { return !state_.empty() && !taken_.contains(state_); }
    // How long the state on screen stands before its picture is taken.
    double SettleSeconds() const;
    // Amounts or coins are still flying over the stage screen, or the turn banner slides or
    // fades: the picture waits for them to land, and for the banner to stand still or go.
    bool InMotion() const;
    // The stage panel templates no state has shown yet.
    std::vector<std::string> UnseenPanels() const;
    // The picture of the state on screen has been taken: the tour presses on at once, before
    // anyone else's press that waited.
    void Taken();

  private:
    std::string NameState();
    std::string StageState(StageScene& stage);
    std::string LessonState(TutorialManager& tutorial, const std::string& name);
    std::string StoryState(DialogueScene& story) const;
    void Act();
    void OnStory(DialogueManager& d);
    void OnStageSelect(StageSelectScene& select);
    void OnStartingSkills(StartingSkillsScene& skills);
    void OnStage(StageScene& stage);
    void OnLoaded();
    void OpenUnseenPanel(StageScene& stage);
    void GiveUpgradePoints(StageScene& stage);
    // Opens the turn log once, then scrolls the board and opens the card of a square of each
    // kind not shown yet, and goes back to the board; false when it has nothing to do.
    bool ShowSquareCards(StageScene& stage);
    const Tile* UnseenSquareKind(StageScene& stage) const;
    static void ShowControls(StageScene& stage, bool show);

    Game& game_;
    Subscription loaded_;
    std::string state_;
    std::set<std::string> taken_;
    // Stories met so far, the stage scene last played and whether it was won.
    int stories_ = 0;
    std::string lastStage_;
    bool won_ = false;
    // The settings have been opened once; the map's stage panel is open.
    bool settingsSeen_ = false;
    bool tutorialAsked_ = false;
    // Lines of the first story tapped on; its backlog and auto mode shown.
    int storyTaps_ = 0;
    bool backlogSeen_ = false;
    bool autoSeen_ = false;
    bool stagePanelOpen_ = false;
    int stagePanel_ = 0;
    bool ended_ = false;
    int extraPlays_ = 0;
    // The panel the tour opened itself, closed once taken.
    BaseStagePanel* opened_ = nullptr;
    // The user's turn has begun and such a panel is to open once its controls are up: the
    // frames left to wait for them.
    int openFrames_ = 0;
    // The user's turns begun in the stage on screen.
    int userTurns_ = 0;
    // The tour has the board scrolled to open the squares' cards.
    bool scrolling_ = false;
    bool done_ = false;
    // What a lesson showed at each line taken so far: its highlights, where its box stood and
    // whether the box showed, with the state named after it.
    using LessonLook = std::tuple<std::size_t, Vector2, bool>;
    std::map<std::string, std::vector<std::pair<LessonLook, std::string>>> lessonLooks_;
};

}  // namespace vb
