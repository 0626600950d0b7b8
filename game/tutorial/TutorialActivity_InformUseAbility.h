#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

// The ability that has become ready: its button, until the user taps an ability button.
class TutorialActivity_InformUseAbility : public TutorialActivity_Base {
  public:
    TutorialActivity_InformUseAbility();

    void Teach() override;
    ui::Node* GetTargetImage() override { return _availableAbilityBtn; }

    ui::Node* _availableAbilityBtn = nullptr;
    // The ability panel's button taps (set by the agent).
    Event<int>* abilityBtnClicked = nullptr;

  private:
    Subscription clicked_;
};

}  // namespace vb
