/*
 * Gives the lesson its title plate and teaches it once the scene's transition has finished, unless
 * it is already recorded.
 */
#include "game/tutorial/TutorialAgent_StartingSkills.h"

#include "game/app/GameManager.h"

namespace vb {

TutorialAgent_StartingSkills::TutorialAgent_StartingSkills(TutorialManager& manager,
                                                           Scheduler& scheduler)
    : TutorialAgent(manager), handles_(scheduler) {}

void TutorialAgent_StartingSkills::OnSceneStart(const GameManager& gm, ui::Node& titlePlate) {
    if (Recorded(TutorialType::STARTING_SKILLS)) return;
    startinSkillsActivity.titlePlate = &titlePlate;
    // gm is held by reference, so it has to stay alive while this wait is pending.
    handles_.WaitUntil([&gm] { return gm.FinishedTransition(); },
                       [this] { TeachActivity(startinSkillsActivity); });
}

}  // namespace vb
