#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

// The abilities: a box over the ability buttons, lines only.
class TutorialActivity_InformAbility : public TutorialActivity_Base {
  public:
    TutorialActivity_InformAbility();

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }
};

}  // namespace vb
