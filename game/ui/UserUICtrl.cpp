/*
 * Runs the user's buttons on the stage screen and keeps them in step with the turn. After a
 * session load it listens for turn starts, which give the controls back after a short delay;
 * pressing the roll button takes them away again. map_or_scroll tracks whether the board, the map
 * or free scrolling is in view, and the map button acts on that state. The work behind the buttons
 * is left to listeners of the events raised here.
 */
#include "game/ui/UserUICtrl.h"

#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "game/ui/ClickPlayerStatus.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/panels/AbilityPanelCtrl.h"
#include "platform/log/Log.h"

namespace vb {

thread_local UserUICtrl* UserUICtrl::self_ = nullptr;

UserUICtrl* UserUICtrl::self() {
    return self_;
}

UserUICtrl::UserUICtrl(Scheduler& scheduler, ui::Templates& templates, StageUIManager& stageUI,
                       PlayerTurnCtrl& playerTurnCtrl, const UserDataManager& user, ui::UIModel* ui)
    : View(templates, kTemplate, nullptr),
      playerTurnCtrl(playerTurnCtrl),
      SkipBtnCanvas(Bind<ui::Canvas>("SkipBtnCanvas")),
      RollDiceBtn(Bind<ui::Button>("RollDiceBtn")),
      MapBtn(Bind<ui::Button>("MapBtn")),
      SkipBtn(Bind<ui::Button>("SkipBtnCanvas/SkipBtn")),
      TurnLogBtn(Bind<ui::Button>("TurnLogBtn")),
      SceneScrollDetect(BindNode("SceneScrollDetect")),
      _taught_rolldice(user.CheckTutorialRecord(TutorialType::ROLL_DICE)),
      stageUI_(stageUI),
      handles_(scheduler) {
    self_ = this;
    // The UI model gets a shared pointer to the root, so the root node must itself be held by a
    // shared_ptr.
    if (ui != nullptr) ui->AddCanvas(root().shared_from_this());
    RollDiceBtn.onClick.Add([this] { ClickRollBtn(); });
    MapBtn.onClick.Add([this] { ClickMapBtn(); });
    SkipBtn.onClick.Add([this] { ClickSkipBtn(); });
    TurnLogBtn.onClick.Add([this] { OnTurnLogBtnClicked.Invoke(); });
    SceneScrollDetect.Add<ui::Button>().onClick.Add([this] { SceneScroll(); });
}

UserUICtrl::~UserUICtrl() {
    // An older instance that goes after a newer one was made must not clear the newer one's
    // pointer.
    if (self_ == this) self_ = nullptr;
}

void UserUICtrl::OnEnable(StageManager& sm) {
    sessionLoaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void UserUICtrl::OnDisable() {
    sessionLoaded_.Reset();
    startTurn_.Reset();
    mapOrScroll_.Reset();
    // A turn start may still be waiting out its delay; left running, it would switch the controls
    // on after this.
    handles_.CancelAll();
}

void UserUICtrl::OnSessionLoaded() {
    // Assigned rather than collected, so a further load replaces the subscription and a turn start
    // is handled once.
    startTurn_ = playerTurnCtrl.OnStartTurn.Subscribe([this] { StartTurn(); });
    mapOrScroll_ = stageUI_.EnableMapOrScrollEvent.Subscribe(
        [this](bool enable) { EnableMapOrScroll(enable); });
}

void UserUICtrl::StartTurn() {
    handles_.After(kStartTurnDelay, [this] {
        // Cleared before the controls return, since ShowBoardAgain reads it to decide whether the
        // roll button may come back.
        hasRolledDice = false;
        EnableMainUI(true);
        EnableMapOrScroll(true);
    });
}

void UserUICtrl::EnableMainUI(bool enable) {
    RollDiceBtn.interactable = enable;
    // Out of use it goes rather than standing greyed in the corner.
    TurnLogBtn.interactable = enable;
    // The log button stays hidden while the skip button's node is active, even when the controls
    // are enabled.
    TurnLogBtn.node().SetActive(enable && !SkipBtn.node().activeSelf());
    for (ClickPlayerStatus* head : clickPlayerHeadCtrl)
        if (head != nullptr) head->EnableButton(enable);
    if (AbilityPanelCtrl* abilities = AbilityPanelCtrl::self()) abilities->EnableAbilityBtn(enable);
}

void UserUICtrl::ClickRollBtn() {
    // Keeps the roll button off for the rest of the turn: coming back from the map or from
    // scrolling won't enable it again.
    hasRolledDice = true;
    MapBtn.interactable = false;
    EnableMainUI(false);
    SceneScrollDetect.SetActive(false);
    // Raised last, so listeners find the controls already switched off.
    OnRollDiceBtnClicked.Invoke();
}

void UserUICtrl::EnableSkipBtn(bool enable) {
    SkipBtn.node().SetActive(enable);
    SkipBtn.interactable = enable;
    TurnLogBtn.node().SetActive(!enable);
}

void UserUICtrl::ClickSkipBtn() {
    stageUI_.SkipOpponentTurn(true);
    // One press per showing: the button takes no more until EnableSkipBtn(true) is called.
    SkipBtn.interactable = false;
}

void UserUICtrl::ClickAbilityCard(bool ShowCard) {
    MapBtn.interactable = !ShowCard;
}

void UserUICtrl::ClickMapBtn() {
    // From the board (-1) a press opens the map (0). From the map or from scrolling (1) it goes
    // back to the board, and each case tells its own listener to stop.
    switch (map_or_scroll) {
        case -1:
            map_or_scroll = 0;
            EnableMainUI(false);
            OnLookAtMap.Invoke(true);
            SetMapLook(kMapLook);
            SceneScrollDetect.SetActive(false);
            break;
        case 0:
            ShowBoardAgain();
            OnLookAtMap.Invoke(false);
            break;
        default:
            ShowBoardAgain();
            EnableMainCameraScroll.Invoke(false);
            Log::Info("return to scene");
            break;
    }
}

void UserUICtrl::ShowBoardAgain() {
    map_or_scroll = -1;
    // Before the roll the main controls return with the board; after it just the map button's look
    // and the drag catcher do.
    if (!hasRolledDice) EnableMainUI(true);
    SetMapLook(kBoardLook);
    SceneScrollDetect.SetActive(true);
}

void UserUICtrl::SceneScroll() {
    map_or_scroll = 1;
    EnableMainUI(false);
    SetMapLook(kScrollLook);
    // The catcher is off while scrolling, so the way back to the board is the map button.
    SceneScrollDetect.SetActive(false);
    EnableMainCameraScroll.Invoke(true);
}

void UserUICtrl::EnableMapOrScroll(bool enable) {
    // Goes back to -1 whether enabling or disabling, so the next press of the map button starts
    // from the board.
    map_or_scroll = -1;
    MapBtn.interactable = enable;
    SceneScrollDetect.SetActive(enable);
}

void UserUICtrl::SkipBtnBehindStageUI() {
    SkipBtnCanvas.sortingOrder = kSkipBtnBehindOrder;
}

void UserUICtrl::SetMapLook(const char* sprite) {
    MapBtn.node().Add<ui::Image>().sprite = sprite;
}

}  // namespace vb
