/*
 * Answers the steps of a supervisor square with a confirm or with dice presses. The release roll
 * is a chain: the handler asks for die 0, the panel's report of die 0 asks for die 1, and the
 * report of die 1 ends the listening.
 */
#include "game/ai/OpponentAI_SupervisorOptions.h"

#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ui/panels/SupervisorPanelCtrl.h"

namespace vb {

OpponentAI_SupervisorOptions::~OpponentAI_SupervisorOptions() = default;

void OpponentAI_SupervisorOptions::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (setup) {
        KeepUIListener(Click_SupervisorPanel_DiceBtn_Event.Subscribe(
            [&UICtrl](int idx) { UICtrl.Click_SupervisorPanel_DiceBtn(idx); }));
    }
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

void OpponentAI_SupervisorOptions::SupervisorEventOptions(SupervisorEventHandler*,
                                                          Supervisor::Feature feature) {
    using Feature = Supervisor::Feature;
    switch (feature) {
        case Feature::ChanceDetermine:
            Click_SupervisorPanel_DiceBtn_Event.Invoke(0);
            if (SupervisorPanelCtrl* panel = SupervisorPanelCtrl::self()) {
                // The press lands only after the input layer's delay, so a subscription made after
                // the request still hears die 0 settle.
                dice_ = panel->OnDiceBtnClickedEvent.Subscribe(
                    [this](int idx, int num) { OnFirstDiceRolled(idx, num); });
            }
            break;
        case Feature::Detention:
        case Feature::DetainedTurn:
        case Feature::Release:
        case Feature::Punishment:
            InvokeConfirmEvent();
            break;
        case Feature::ReducePunishment:
            break;
    }
}

void OpponentAI_SupervisorOptions::OnFirstDiceRolled(int idx, int) {
    if (idx == 0) Click_SupervisorPanel_DiceBtn_Event.Invoke(1);
    // If the listener stayed, a later die 0 on this panel would make the opponent press die 1
    // again.
    if (idx == 1) dice_.Reset();
}

}  // namespace vb
