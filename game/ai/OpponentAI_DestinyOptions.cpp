/*
 * Answers the two questions of a destiny square, whether to accept and then the result, by raising
 * events that Setup_UI_Listeners connects to presses on the input layer.
 */
#include "game/ai/OpponentAI_DestinyOptions.h"

#include "game/ai/OpponentAI_UICtrl.h"

namespace vb {

OpponentAI_DestinyOptions::~OpponentAI_DestinyOptions() = default;

void OpponentAI_DestinyOptions::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (setup) {
        KeepUIListener(
            Click_AcceptDestiny_Event.Subscribe([&UICtrl] { UICtrl.Click_AcceptDestiny(); }));
        KeepUIListener(
            Click_RejectDestiny_Event.Subscribe([&UICtrl] { UICtrl.Click_RejectDestiny(); }));
        KeepUIListener(Click_ConfirmDestinyResult_Event.Subscribe(
            [&UICtrl] { UICtrl.Click_ConfirmDestinyResult(); }));
    }
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

// The event itself is not examined: the rules' answer is option 0, and any pick other than 1
// accepts.
void OpponentAI_DestinyOptions::AskAcceptDestiny(DestinyTileEventHandler*,
                                                 const DestinyBaseEvent&) {
    // Option 0 accepts, 1 turns the destiny down.
    if (Choose(OpponentChoices::Decision::Destiny, 2, 0) == 1) {
        Click_RejectDestiny_Event.Invoke();
    } else {
        Click_AcceptDestiny_Event.Invoke();
    }
}

// Confirms good and bad results alike, as there is nothing left to choose.
void OpponentAI_DestinyOptions::GetDestinyResult(DestinyTileEventHandler*, const std::string&,
                                                 const DestinyResult&) {
    Click_ConfirmDestinyResult_Event.Invoke();
}

}  // namespace vb
