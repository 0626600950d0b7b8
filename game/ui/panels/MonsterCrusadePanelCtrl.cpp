/*
 * Runs the crusade's single throw and shows its outcome. ClickDiceBtn subscribes to the stage's
 * die and rolls it, OnDiceRolled drops the subscription and passes the value to the listeners of
 * OnDiceBtnClickedEvent, and ShowResult swaps the crusade form for the verdict it is given. The
 * panel does not judge the roll itself.
 */
#include "game/ui/panels/MonsterCrusadePanelCtrl.h"

#include "game/audio/SFXPlayer.h"
#include "platform/log/Log.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local MonsterCrusadePanelCtrl* MonsterCrusadePanelCtrl::self_ = nullptr;

MonsterCrusadePanelCtrl::MonsterCrusadePanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      CrusadeBtn(std::make_unique<ButtonClickOnce>(BindNode("CrusadeForm/CrusadeBtn"))),
      CrusadeForm(BindNode("CrusadeForm")),
      FailedResult(BindNode("FailedResult")),
      SuccessResult(BindNode("SuccessResult")) {
    self_ = this;
    CrusadeBtn->onClick().Add([this] { ClickDiceBtn(); });
}

MonsterCrusadePanelCtrl::~MonsterCrusadePanelCtrl() {
    // The subscribed lambda captures this, so the subscription has to end before the panel does.
    StopListeningToDice();
    if (self_ == this) self_ = nullptr;
}

MonsterCrusadePanelCtrl* MonsterCrusadePanelCtrl::self() {
    return self_;
}

void MonsterCrusadePanelCtrl::ClickDiceBtn() {
    if (Closing()) return;
    CrusadeBtn->interactable(false);
    RollDiceCtrl* dice = RollDiceCtrl::self();
    if (dice == nullptr) {
        Log::Error("No die to throw for the crusade");
        return;
    }
    // Subscribes before rolling, so that the value cannot arrive without a receiver.
    dice_ = dice->SubscribeOnDiceRolled([this](int num) { OnDiceRolled(num); });
    dice->RollDice();
}

void MonsterCrusadePanelCtrl::OnDiceRolled(int num) {
    // Unsubscribes before the event goes out, so one throw gives one report.
    StopListeningToDice();
    OnDiceBtnClickedEvent.Invoke(num);
}

void MonsterCrusadePanelCtrl::ShowResult(bool success) {
    CrusadeForm.SetActive(false);
    (success ? SuccessResult : FailedResult).SetActive(true);
    if (SFXPlayer* sfx = SFXPlayer::self()) {
        sfx->PlayEffectDelayed(success ? "MonsterCrusade_success" : "MonsterCrusade_failed2",
                               kSoundDelay);
    }
    EnableConfirmBtn();
}

void MonsterCrusadePanelCtrl::EnableConfirmBtn() {
    if (ConfirmBtn) ConfirmBtn->node().SetActive(true);
}

void MonsterCrusadePanelCtrl::StopListeningToDice() {
    if (RollDiceCtrl* dice = RollDiceCtrl::self()) dice->UnsubscribeOnDiceRolled(dice_);
    dice_ = 0;
}

}  // namespace vb
