/*
 * Carries one ability use from the script's question to its end. CheckCanUse picks an index and
 * sets using_, ShowCard puts up the card after kCardDelay, and Finish clears using_ on the button
 * click or the card's destruction. Since using_ spans the whole time, a second ask is refused
 * until then.
 */
#include "game/ai/OpponentAI_UseAbilityCtrl.h"

#include "game/abilities/AbilityCtrl.h"
#include "game/ai/OpponentAI_ShowAbilityCardPanelCtrl.h"
#include "game/ai/OpponentChoices.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "platform/log/Log.h"

namespace vb {

OpponentAI_UseAbilityCtrl::OpponentAI_UseAbilityCtrl(Scheduler& scheduler, AbilityCtrl& abilityCtrl,
                                                     OpponentAI_ShowAbilityCardPanelCtrl& card)
    : PM(abilityCtrl.PM), abilityCtrl_(abilityCtrl), card_(card), handles_(scheduler) {}

OpponentAI_UseAbilityCtrl::~OpponentAI_UseAbilityCtrl() = default;

bool OpponentAI_UseAbilityCtrl::CheckCanUse() {
    if (using_) return false;
    const int idx = Pick(abilityCtrl_, choices);
    if (idx < 0) return false;
    using_ = true;
    handles_.After(kCardDelay, [this, idx] { ShowCard(idx); });
    return true;
}

int OpponentAI_UseAbilityCtrl::Pick(const AbilityCtrl& abilityCtrl, OpponentChoices* choices) {
    if (choices == nullptr) return abilityCtrl.FirstReadyAbility();
    const std::vector<int> ready = abilityCtrl.ReadyAbilities();
    if (ready.empty()) return -1;
    // The last option keeps every ability for a later turn.
    const int options = static_cast<int>(ready.size()) + 1;
    // With abilities 2 and 5 ready there are three options: 0 gives 2, 1 gives 5, and 2 gives -1.
    const auto pick =
        static_cast<std::size_t>(choices->Choose(OpponentChoices::Decision::Ability, options, 0));
    return pick < ready.size() ? ready[pick] : -1;
}

void OpponentAI_UseAbilityCtrl::ShowCard(int idx) {
    ShowAbilityCardPanelCtrl* card = card_.UseAbility(idx);
    if (card == nullptr) {
        Log::Warningf("The opponent's ability card {} cannot be shown", idx);
        // Without this, using_ would stay set and every later ask would be refused.
        Finish();
        return;
    }
    // Listened to after the ability controller, so the ability is fired when this hears it.
    fired_ = card_.OnAbilityBtnClickedEvent.Subscribe([this](int) { Finish(); });
    cardGone_ = card->OnDestroyed.Subscribe([this] { Finish(); });
}

void OpponentAI_UseAbilityCtrl::Finish() {
    using_ = false;
    // The first signal drops both subscriptions, so the old card's destruction cannot end a later
    // use.
    fired_.Reset();
    cardGone_.Reset();
}

}  // namespace vb
