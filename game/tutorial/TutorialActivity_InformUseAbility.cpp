/*
 * Asks the user to try the ready ability and ends on the first button tap, whichever ability it is
 * for.
 */
#include "game/tutorial/TutorialActivity_InformUseAbility.h"

namespace vb {

TutorialActivity_InformUseAbility::TutorialActivity_InformUseAbility()
    : TutorialActivity_Base(TutorialType::INFORM_USE_ABILITY,
                            {"現在已經有一個技能結束冷卻了，\n來使用看看吧！", "STOP"}) {}

void TutorialActivity_InformUseAbility::Teach() {
    if (abilityBtnClicked == nullptr) return;
    clicked_ = abilityBtnClicked->Subscribe([this](int) {
        // Unsubscribes before Done, so further taps can't end the lesson again.
        clicked_.Reset();
        Done();
    });
}

}  // namespace vb
