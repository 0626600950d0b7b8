/*
 * Asks for a dice roll and waits for the button itself: Teach leaves out the base version and ends
 * on the press.
 */
#include "game/tutorial/TutorialActivity_RollDice.h"

#include "game/tutorial/TutorialManager.h"
#include "game/ui/UserUICtrl.h"

namespace vb {

TutorialActivity_RollDice::TutorialActivity_RollDice(const TutorialScreen& screen)
    : TutorialActivity_Base(TutorialType::ROLL_DICE,
                            {"那麼開始掃街拜票吧！\n擲骰子決定移動步數。"}),
      screen_(screen) {}

void TutorialActivity_RollDice::Teach() {
    // Without a user UI nothing is subscribed, and no button is highlighted or pulsed.
    if (screen_.userUI != nullptr) EndOn(screen_.userUI->OnRollDiceBtnClicked);
}

ui::Node* TutorialActivity_RollDice::GetTargetImage() {
    return screen_.userUI ? &screen_.userUI->RollDiceBtn.node() : nullptr;
}

ui::Node* TutorialActivity_RollDice::GetPingPongTransform() {
    ui::Node* button = GetTargetImage();
    // The pulse goes on the button's first child, not on the button that is highlighted.
    return button ? button->child(0) : nullptr;
}

}  // namespace vb
