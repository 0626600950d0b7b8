#pragma once

#include "game/tutorial/TutorialActivity_StartingSkills.h"
#include "game/tutorial/TutorialAgent.h"
#include "platform/clock/HandleGroup.h"

namespace vb {

class GameManager;

// The starting-skill scene's lesson, once the scene's entry transition has finished.
class TutorialAgent_StartingSkills : public TutorialAgent {
  public:
    TutorialAgent_StartingSkills(TutorialManager& manager, Scheduler& scheduler);

    TutorialActivity_StartingSkills startinSkillsActivity;

    // The scene has started; titlePlate is its title plate.
    void OnSceneStart(const GameManager& gm, ui::Node& titlePlate);

  private:
    HandleGroup handles_;
};

}  // namespace vb
