#pragma once

#include "game/tutorial/TutorialActivity_Panel.h"

namespace vb {

// Ability upgrades for black-market points, over the ability upgrade panel: each tap on an
// ability card pulses the panel's confirm button.
class TutorialActivity_HQ_UpgradeAbility : public TutorialActivity_Panel {
  public:
    // points: the stage's price of one upgrade.
    TutorialActivity_HQ_UpgradeAbility(const TutorialScreen& screen, TutorialAgent& agent,
                                       int points);

    std::vector<std::string> DialogueLines() const override;
    void Teach() override;
    ui::Node* GetTargetImage() override { return nullptr; }

    TutorialAgent& _TA;

  private:
    int points_;
    Subscription cardClicked_;
};

}  // namespace vb
