#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/stageselect/DestinyPageGuideCtrl.h"
#include "game/stageselect/MainStoryBtnCtrl.h"
#include "game/stageselect/StageBtnCtrl.h"
#include "game/stageselect/StageStoryBtnCtrl.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/ui/UIModel.h"
#include "platform/ui/View.h"

namespace vb {

class DestinyPanelCtrl;
class DestinyRecordCtrl;
class Game;
class GameData;
class UserDataManager;

// The stage-select map: one button per stage with its stage stories and one per main story
// chapter, unlocked by the user's progress, which it only reads. One item is open at a time;
// the map keeps its scroll position across scenes; the destiny record viewer opens over it.
class StageSelectUIManager : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/StageSelect";
    // Where the stages stand on the map, and the step of its scroll arrows.
    // The map is as wide as the stages' row plus a screen, so the first and last stage can be
    // centred, and a centred stage shows nothing of its neighbours.
    static constexpr float kStageSpacing = 1200;
    static constexpr float kStorySpacing = 160;
    static constexpr float kScrollStep = 600;

    struct StageStoryBtnList {
        std::vector<std::unique_ptr<StageStoryBtnCtrl>> stageStoryBtnsCtrl;
    };

    // sourceScene is the scene the user came from.
    StageSelectUIManager(Game& game, ui::Node& parent, const std::string& sourceScene);
    ~StageSelectUIManager() override;

    // The live instance of this thread.
    static StageSelectUIManager* self();

    // Unlocks by progress and sets the view, once the scene has been announced (and the
    // progress of the way here has been booked).
    void Start();

    // The close action of the item open now.
    Event<> RecoverClickFunction;
    std::vector<std::unique_ptr<StageBtnCtrl>> StageBtns;
    std::vector<std::unique_ptr<MainStoryBtnCtrl>> MainStoryBtns;
    std::unique_ptr<DestinyPanelCtrl> desintyPanel;
    DestinyPageGuideCtrl destinyPageGuide;
    ui::Node& ShowDestinyCanvas;
    DestinyRecordCtrl* destinyRecord_showing = nullptr;
    std::vector<StageStoryBtnList> AllStageStoryBtns;
    ui::Node& TransparentBG;
    bool _scrolling = false;

    void OnSomethingClicked();
    // The map's drag starts (true) or ends (false).
    void Scrolling(bool scrolling);
    // Moves the map by dx, within its bounds.
    void ScrollBy(float dx);
    // Moves the map so the stage's button is in the middle of the screen.
    void CentreOnStage(int stage);
    void ShowDestiny(DestinyRecordCtrl& record, int pages);
    void DestinyPanelChangePage(int step);
    void CloseDestiny();
    // Runs fn on the next frame.
    void Later(std::function<void()> fn);

    const GameData& data() const { return data_; }
    UserDataManager& user() const { return user_; }
    ui::Templates& templates() const { return templates_; }
    ui::UIModel& ui() const;

  private:
    void BuildMap();
    void Unlock();
    void SetView(const std::string& sourceScene);
    void SetMapX(float x);
    // The stage to play next: the saved one, else the challenged one, else the first.
    int NextStage() const;
    // Whether the map as it stands shows an unlocked stage's button whole.
    bool ShowsPlayableStage() const;

    Game& game_;
    const GameData& data_;
    UserDataManager& user_;
    ui::Templates& templates_;
    HandleGroup handles_;
    std::string sourceScene_;
    std::vector<ui::Node*> stageHolders_;
    int dragTarget_ = 0;
    static thread_local StageSelectUIManager* self_;
};

}  // namespace vb
