/*
 * Links a component's events to the input layer. Subscriptions collect in uiListeners_ while
 * switched on and end together when that list is cleared. A delayed confirm or cancel is scheduled
 * through handles_ and then raises the same event as the immediate one.
 */
#include "game/ai/OpponentAI_SimpleOptions.h"

#include <utility>

#include "game/ai/OpponentAI_UICtrl.h"

namespace vb {

OpponentAI_SimpleOptions::OpponentAI_SimpleOptions(Scheduler& scheduler,
                                                   PlayerSessionDataManager& pm)
    : PM(pm), handles_(scheduler) {}

OpponentAI_SimpleOptions::~OpponentAI_SimpleOptions() = default;

void OpponentAI_SimpleOptions::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (!setup) {
        uiListeners_.clear();
        return;
    }
    // Switching on twice without switching off would keep two pairs and double the presses.
    KeepUIListener(Confirm_Event.Subscribe([&UICtrl] { UICtrl.ClickConfirmBtn(); }));
    KeepUIListener(Cancel_Event.Subscribe([&UICtrl] { UICtrl.ClickCancelBtn(); }));
}

void OpponentAI_SimpleOptions::InvokeConfirmEvent(float delay) {
    handles_.After(delay, [this] { InvokeConfirmEvent(); });
}

void OpponentAI_SimpleOptions::InvokeCancelEvent(float delay) {
    handles_.After(delay, [this] { InvokeCancelEvent(); });
}

void OpponentAI_SimpleOptions::KeepUIListener(Subscription subscription) {
    uiListeners_.push_back(std::move(subscription));
}

}  // namespace vb
