/*
 * Fires one of the user's abilities by two presses, the ability's button and then the confirm
 * button of the card it opens, spread over callbacks. CheckCanUse starts the use and returns at
 * once, OnCardShown takes over when the panel reports the press, and Finish ends the use from
 * whichever path gets there first. using_ spans the whole sequence and keeps a second use from
 * starting in between.
 */
#include "game/ai/AutopilotAI_UseAbilityCtrl.h"

#include "game/abilities/AbilityCtrl.h"
#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ai/OpponentAI_UseAbilityCtrl.h"
#include "game/ui/panels/AbilityPanelCtrl.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "platform/ui/Button.h"

namespace vb {

AutopilotAI_UseAbilityCtrl::AutopilotAI_UseAbilityCtrl(Scheduler& scheduler,
                                                       AbilityCtrl& abilityCtrl,
                                                       AbilityPanelCtrl& panel,
                                                       OpponentAI_UICtrl& hands)
    : abilityCtrl_(abilityCtrl), panel_(panel), hands_(hands), handles_(scheduler) {}

AutopilotAI_UseAbilityCtrl::~AutopilotAI_UseAbilityCtrl() = default;

bool AutopilotAI_UseAbilityCtrl::CheckCanUse() {
    if (using_) return false;
    const int idx = OpponentAI_UseAbilityCtrl::Pick(abilityCtrl_, choices);
    // The picked index must fit the panel's buttons: with 3 buttons, just 0 to 2 pass.
    if (idx < 0 || idx >= static_cast<int>(panel_.AbilityBtns.size())) return false;
    ui::Button& button = panel_.AbilityBtns[static_cast<std::size_t>(idx)]->button;
    if (!button.CanPress()) return false;
    using_ = true;
    cardShown_ = false;
    // Subscribed before the press is asked for, so the report of the press can't be missed.
    shown_ = panel_.OnAbilityBtnClickedEvent.Subscribe([this](int) { OnCardShown(); });
    hands_.ClickBtn(button);
    // A button switched off before the press came opens no card: nothing to wait for.
    handles_.WaitUntil([this, &button] { return cardShown_ || !button.CanPress(); },
                       [this] {
                           if (!cardShown_) Finish();
                       });
    return true;
}

void AutopilotAI_UseAbilityCtrl::OnCardShown() {
    shown_.Reset();
    ShowAbilityCardPanelCtrl* card = ShowAbilityCardPanelCtrl::self();
    if (card == nullptr) {
        Finish();
        return;
    }
    cardShown_ = true;
    // Listened to after the user's ability controller, so the ability has fired by then.
    fired_ = panel_.OnUseAbilityEvent.Subscribe([this](int) { Finish(); });
    // A card that goes without a confirm must end the use too, or using_ would stay true and block
    // later ones.
    cardGone_ = card->OnDestroyed.Subscribe([this] { Finish(); });
    hands_.ClickBtn(card->ConfirmBtn.get(), 1);
}

void AutopilotAI_UseAbilityCtrl::Cancel() {
    // The pending wait goes first: left running, it could finish a newer use that has no card yet.
    handles_.CancelAll();
    Finish();
}

void AutopilotAI_UseAbilityCtrl::Finish() {
    using_ = false;
    shown_.Reset();
    fired_.Reset();
    cardGone_.Reset();
}

}  // namespace vb
