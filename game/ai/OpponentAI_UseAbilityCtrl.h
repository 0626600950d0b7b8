#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class AbilityCtrl;
class OpponentChoices;
class OpponentAI_ShowAbilityCardPanelCtrl;
class PlayerSessionDataManager;

// What the opponent's turn script may do with abilities: fire the first ready one, through
// its card, a moment after asking, and learn when that use is over so it can roll.
class OpponentAI_UseAbilityCtrl {
  public:
    // From the script's ask to the card.
    static constexpr double kCardDelay = 1;

    OpponentAI_UseAbilityCtrl(Scheduler& scheduler, AbilityCtrl& abilityCtrl,
                              OpponentAI_ShowAbilityCardPanelCtrl& card);
    ~OpponentAI_UseAbilityCtrl();
    OpponentAI_UseAbilityCtrl(const OpponentAI_UseAbilityCtrl&) = delete;
    OpponentAI_UseAbilityCtrl& operator=(const OpponentAI_UseAbilityCtrl&) = delete;

    // The opponent's state.
    PlayerSessionDataManager& PM;

    // True, with the use started, when an ability is ready (the lowest index first); false
    // while an earlier use is still on its way.
    bool CheckCanUse();
    // The ability to fire now: the first ready one, or what choices pick among the ready
    // ones and keeping them all (-1 then, as when none is ready).
    static int Pick(const AbilityCtrl& abilityCtrl, OpponentChoices* choices);

    // Who picks the ability; none keeps the rule.
    OpponentChoices* choices = nullptr;
    // No use is on its way: none was started, or its ability has been fired, or its card
    // went without a confirm or could not be shown.
    bool UseFinished() const { return !using_; }

  private:
    void ShowCard(int idx);
    void Finish();

    AbilityCtrl& abilityCtrl_;
    OpponentAI_ShowAbilityCardPanelCtrl& card_;
    HandleGroup handles_;
    Subscription fired_;
    Subscription cardGone_;
    bool using_ = false;
};

}  // namespace vb
