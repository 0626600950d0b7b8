#pragma once

#include <array>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/UIModel.h"
#include "platform/ui/View.h"

namespace vb {

class ClickPlayerStatus;
class PlayerTurnCtrl;
class StageManager;
class StageUIManager;
class UserDataManager;

// The user's controls on the stage screen: the roll button, the map button with the board
// drag catcher, and the skip button shown during the opponent's turn.
class UserUICtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/UserUI";
    // From the turn's start until the controls come back.
    static constexpr double kStartTurnDelay = 0.45;
    // The map button's looks.
    static constexpr const char* kBoardLook = "Sprites/UI/MapBtn_Board";
    static constexpr const char* kMapLook = "Sprites/UI/MapBtn_Map";
    static constexpr const char* kScrollLook = "Sprites/UI/MapBtn_Scroll";
    // The skip button's layer: above the input blocker, or behind the stage panels.
    static constexpr int kSkipBtnOrder = 4;
    static constexpr int kSkipBtnBehindOrder = 1;

    // The controls become a layer of ui when one is given.
    UserUICtrl(Scheduler& scheduler, ui::Templates& templates, StageUIManager& stageUI,
               PlayerTurnCtrl& playerTurnCtrl, const UserDataManager& user,
               ui::UIModel* ui = nullptr);
    ~UserUICtrl() override;

    // The newest live instance of this thread.
    static UserUICtrl* self();

    // Listens for the session's load from now on; OnDisable stops every subscription.
    void OnEnable(StageManager& sm);
    void OnDisable();

    PlayerTurnCtrl& playerTurnCtrl;
    // Wired by the scene: the head tap areas of both status boxes.
    std::array<ClickPlayerStatus*, 2> clickPlayerHeadCtrl{};
    ui::Canvas& SkipBtnCanvas;
    ui::Button& RollDiceBtn;
    ui::Button& MapBtn;
    ui::Button& SkipBtn;
    // Opens the turn log before the roll, like the roll button; in the skip button's place, so
    // shown while that one is not.
    ui::Button& TurnLogBtn;
    // Catches drags on the board.
    ui::Node& SceneScrollDetect;
    bool hasRolledDice = false;
    // -1 neither, 0 map view, 1 board scrolling.
    int map_or_scroll = -1;
    bool _taught_rolldice = false;
    // The user's dice controller rolls.
    Event<> OnRollDiceBtnClicked;
    // The main camera starts (true) or stops scrolling.
    Event<bool> EnableMainCameraScroll;
    // The map controller shows (true) or hides the map.
    Event<bool> OnLookAtMap;
    Event<> OnTurnLogBtnClicked;

    void StartTurn();
    void EnableMainUI(bool enable);
    void ClickRollBtn();
    void EnableSkipBtn(bool enable);
    void ClickSkipBtn();
    void ClickAbilityCard(bool ShowCard);
    void ClickMapBtn();
    void SceneScroll();
    void EnableMapOrScroll(bool enable);
    void SkipBtnBehindStageUI();
    bool isLookingAtMap() const { return map_or_scroll != -1; }

  private:
    void OnSessionLoaded();
    void ShowBoardAgain();
    void SetMapLook(const char* sprite);

    StageUIManager& stageUI_;
    HandleGroup handles_;
    Subscription sessionLoaded_;
    Subscription startTurn_;
    Subscription mapOrScroll_;
    static thread_local UserUICtrl* self_;
};

}  // namespace vb
