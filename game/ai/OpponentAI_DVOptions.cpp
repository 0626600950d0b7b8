/*
 * Answers a dragon valley stop by raising click events, which Setup_UI_Listeners ties to the input
 * layer's presses. A crystal needs one confirm. A monster takes two steps: the crusade button goes
 * first, and the handler's result event then triggers the press on the result panel.
 */
#include "game/ai/OpponentAI_DVOptions.h"

#include "game/ai/OpponentAI_UICtrl.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"

namespace vb {

OpponentAI_DVOptions::~OpponentAI_DVOptions() = default;

void OpponentAI_DVOptions::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (setup) {
        KeepUIListener(
            Click_MonsterCrusade_Btn.Subscribe([&UICtrl] { UICtrl.Click_MonsterCrusade_Btn(); }));
        KeepUIListener(Click_MonsterCrusadeResult_ConfirmBtn.Subscribe(
            [&UICtrl] { UICtrl.Click_MonsterCrusadeResult_ConfirmBtn(); }));
    }
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

void OpponentAI_DVOptions::OnEncounterSomething(DragonValleyEventHandler* eventHandler,
                                                DVStatus status) {
    switch (status) {
        case DVStatus::CRYSTAL:
            InvokeConfirmEvent();
            break;
        case DVStatus::MONSTER:
            // Raised before the result is subscribed to, which relies on the input layer pressing
            // after a delay and not inside Invoke.
            Click_MonsterCrusade_Btn.Invoke();
            // The handler drops this listener when its event ends.
            crusade_ = eventHandler->OnMonsterCrusadeEvent.Subscribe(
                [this](bool) { Click_MonsterCrusadeResult_ConfirmBtn.Invoke(); });
            break;
        case DVStatus::NOTHING:
            break;
    }
}

}  // namespace vb
