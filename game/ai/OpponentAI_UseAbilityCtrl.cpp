/*
 * Runs one ability use at a time for the opponent. CheckCanUse sets using_ and schedules ShowCard,
 * which opens the card and listens for its click and its destruction; whichever comes first calls
 * Finish, which clears using_.
 */
#include "game/ai/OpponentAI_UseAbilityCtrl.h"

#include "game/abilities/AbilityCtrl.h"
#include "game/abilities/ShowAbilityCardPanelCtrl.h"
#include "game/ai/OpponentAI_ShowAbilityCardPanelCtrl.h"
#include "platform/log/Log.h"

namespace vb {

OpponentAI_UseAbilityCtrl::OpponentAI_UseAbilityCtrl(Scheduler& scheduler, AbilityCtrl& abilityCtrl,
                                                     OpponentAI_ShowAbilityCardPanelCtrl& card)
    : PM(abilityCtrl.PM), abilityCtrl_(abilityCtrl), card_(card), handles_(scheduler) {}

OpponentAI_UseAbilityCtrl::~OpponentAI_UseAbilityCtrl() = default;

bool OpponentAI_UseAbilityCtrl::CheckCanUse() {
    if (using_) return false;
    const int idx = abilityCtrl_.FirstReadyAbility();
    if (idx < 0) return false;
    // Set before the delay, not in ShowCard, so a second ask during the wait is refused.
    using_ = true;
    handles_.After(kCardDelay, [this, idx] { ShowCard(idx); });
    return true;
}

void OpponentAI_UseAbilityCtrl::ShowCard(int idx) {
    ShowAbilityCardPanelCtrl* card = card_.UseAbility(idx);
    if (card == nullptr) {
        Log::Warningf("The opponent's ability card {} cannot be shown", idx);
        // Without this using_ would stay true and every later ask would be refused.
        Finish();
        return;
    }
    // Listened to after the ability controller, so the ability is fired when this hears it.
    fired_ = card_.OnAbilityBtnClickedEvent.Subscribe([this](int) { Finish(); });
    cardGone_ = card->OnDestroyed.Subscribe([this] { Finish(); });
}

void OpponentAI_UseAbilityCtrl::Finish() {
    using_ = false;
    // Both go together; otherwise the card's closing after a click could end the next use early.
    fired_.Reset();
    cardGone_.Reset();
}

}  // namespace vb
