#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class AbilityCtrl;
class AbilityPanelCtrl;
class OpponentAI_UICtrl;
class OpponentChoices;

// The autopilot's use of the user's abilities, by the opponent's rule (the first ready one,
// the lowest index first) and through the stage screen as a person fires one: a press of the
// ability's button on the ability panel, then of the card's confirm.
class AutopilotAI_UseAbilityCtrl {
  public:
    AutopilotAI_UseAbilityCtrl(Scheduler& scheduler, AbilityCtrl& abilityCtrl,
                               AbilityPanelCtrl& panel, OpponentAI_UICtrl& hands);
    ~AutopilotAI_UseAbilityCtrl();
    AutopilotAI_UseAbilityCtrl(const AutopilotAI_UseAbilityCtrl&) = delete;
    AutopilotAI_UseAbilityCtrl& operator=(const AutopilotAI_UseAbilityCtrl&) = delete;

    // True, with the presses started, when an ability is ready and its button takes presses;
    // false while an earlier use is still on its way.
    bool CheckCanUse();
    // Who picks the ability; none keeps the rule.
    OpponentChoices* choices = nullptr;
    // No use is on its way: none was started, or its ability has been fired, or its card went
    // without a confirm, or its button stopped taking presses before the press came.
    bool UseFinished() const { return !using_; }
    // Drops a use on its way; presses already due still land.
    void Cancel();

  private:
    void OnCardShown();
    void Finish();

    AbilityCtrl& abilityCtrl_;
    AbilityPanelCtrl& panel_;
    OpponentAI_UICtrl& hands_;
    HandleGroup handles_;
    Subscription shown_;
    Subscription fired_;
    Subscription cardGone_;
    bool using_ = false;
    bool cardShown_ = false;
};

}  // namespace vb
