#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

// The starting-skill scene's black market, on its title plate.
class TutorialActivity_StartingSkills : public TutorialActivity_Base {
  public:
    TutorialActivity_StartingSkills();

    ui::Node* GetTargetImage() override { return titlePlate; }

    // Set by the agent: the scene's title plate.
    ui::Node* titlePlate = nullptr;
};

}  // namespace vb
