#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/TutorialType.h"
#include "game/tutorial/TutorialActivity_Base.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/ui/View.h"

namespace vb {

class Board;
class Game;
class SFXPlayer;
class StageData;
class StageManager;
class StageUIManager;
class Tweener;
class TutorialActivity_Base;
class TutorialAgent_Ability;
class TutorialAgent_Core;
class TutorialAgent_Destiny;
class TutorialAgent_DV;
class TutorialAgent_Electoral;
class TutorialAgent_HQ;
class TutorialAgent_StageStart;
class TutorialAgent_Story;
class TutorialDialogueManager;
class UserDataManager;
class UserUICtrl;

// What the lessons point at on the stage screen. The scene wires them; a missing one
// gives its lesson no highlight or pulse there.
struct TutorialScreen {
    StageUIManager* stageUI = nullptr;
    UserUICtrl* userUI = nullptr;
    ui::Node* countdown = nullptr;
    // The user's status box.
    ui::Node* popPlate = nullptr;
    ui::Node* moneyPlate = nullptr;
    ui::Node* routeRecordPlate = nullptr;
    ui::Node* blackMarketPoints = nullptr;
    ui::Node* crystalIcon = nullptr;
    ui::Node* crystalNum = nullptr;
    ui::Node* monsterIcon = nullptr;
    ui::Node* monsterRecord = nullptr;
    // The column of the user's ability buttons.
    ui::Node* abilityButtons = nullptr;
    // Where the square under the user's piece is drawn on the tutorial layer, when a window
    // draws the board.
    std::function<std::optional<TeachRect>()> userSquare;
};

// The tutorial layer of a scene and the record of finished lessons. Its agents sit here
// too: the stage-begin chain (COUNTDOWN, POPULATARITY, MONEY, then ROLL_DICE at the user's
// first turn) and the agents of the board's squares.
class TutorialManager : public ui::View {
  public:
    static constexpr const char* kTemplate = "Tutorial/TutorialLayer";
    static constexpr int kSortingOrder = 20;
    // A highlighted element is raised whole above the shade, and the lesson's box above it.
    static constexpr int kLiftedOrder = kSortingOrder + 1;
    static constexpr int kDialogueOrder = kSortingOrder + 2;
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseSeconds = 0.7;
    // A pulse beats a few times, rests, and beats again until it is stopped.
    static constexpr int kPulseBeats = 3;
    static constexpr double kPulseRestSeconds = 4;
    static constexpr float kGlowMargin = 36;

    // stage is none in the starting-skill scene.
    TutorialManager(Game& game, Tweener& tweener, const StageData* stage);
    ~TutorialManager() override;

    // The live instance of this thread.
    static TutorialManager* self();

    // The layer the highlights go on; its first child is permanent.
    ui::Node& TeachImage;
    // Raised once when the stage-begin chain has ended; drops its listeners then.
    Event<> StageBeginTutorialEndEvent{true};
    TutorialScreen screen;

    void ShowTutorial(TutorialActivity_Base& activity, bool show);
    // The lesson on screen, if one is.
    std::optional<TutorialType> Showing() const { return showing_; }
    void DoneTutorial(TutorialActivity_Base& activity);
    virtual void OnStageBegin();
    void EndStageBeginTutorial();
    // Whether the lesson is in the user's record (other parts wait for some lessons).
    bool CheckTutorialRecord(TutorialType type) const;

    // The agents start listening: the stage-begin chain to the turns, the square agents
    // to every square's handler of board.
    void OnEnable(StageManager& sm, Board& board);

    TutorialDialogueManager& dialogue() { return *dialogue_; }
    const StageData* stage() const { return stage_; }
    TutorialAgent_StageStart& stageStart() { return *stageStart_; }
    TutorialAgent_Electoral& electoral() { return *electoral_; }
    TutorialAgent_Core& core() { return *core_; }
    TutorialAgent_HQ& hq() { return *hq_; }
    TutorialAgent_Destiny& destiny() { return *destiny_; }
    TutorialAgent_DV& dragonValley() { return *dv_; }
    TutorialAgent_Story& story() { return *story_; }
    TutorialAgent_Ability& ability() { return *ability_; }

    // The agents' highlights and pulse (TutorialAgent's helpers).
    int AddHighlightCopy(ui::Node& image);
    int AddHighlight(const std::string& picture, Vector2 position, Vector2 size);
    void RemoveHighlight(int handle);
    void RemoveHighlights();
    int DoPingPong(ui::Node* target);
    void StopPingPong();
    int ping_pong_id() const { return ping_pong_id_; }
    std::size_t HighlightCount() const { return TeachImage.childCount() - 1; }

  private:
    // An element raised above the shade and how its own layer was set before.
    struct Lift {
        ui::NodeRef node;
        bool enabled = false;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    ui::Node& NewHighlight();
    void Raise(ui::Node& node, int handle);
    void Lower(int handle);
    void AttachAgents(Board& board);
    void Pulse(ui::NodeRef ref, Vector2 start);

    UserDataManager& user_;
    Tweener& tweener_;
    SFXPlayer& sfx_;
    const StageData* stage_;
    ui::Templates& templates_;
    std::unique_ptr<TutorialDialogueManager> dialogue_;
    std::map<int, ui::NodeRef> highlights_;
    std::map<int, Lift> lifts_;
    int next_highlight_ = 1;
    int ping_pong_id_ = 0;
    std::optional<TutorialType> showing_;
    std::vector<Scheduler::Handle> pulses_;
    HandleGroup pulseRests_;
    std::unique_ptr<TutorialAgent_StageStart> stageStart_;
    std::unique_ptr<TutorialAgent_Electoral> electoral_;
    std::unique_ptr<TutorialAgent_Core> core_;
    std::unique_ptr<TutorialAgent_HQ> hq_;
    std::unique_ptr<TutorialAgent_Destiny> destiny_;
    std::unique_ptr<TutorialAgent_DV> dv_;
    std::unique_ptr<TutorialAgent_Story> story_;
    std::unique_ptr<TutorialAgent_Ability> ability_;
    Subscription loaded_;
    static thread_local TutorialManager* self_;
};

}  // namespace vb
