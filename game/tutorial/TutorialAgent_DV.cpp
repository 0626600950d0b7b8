/*
 * Arms the encounter lesson at setup if it is not yet recorded, and uses that arming up on the
 * first encounter, so later ones in the same setup teach nothing.
 */
#include "game/tutorial/TutorialAgent_DV.h"

#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialAgent_DV::TutorialAgent_DV(TutorialManager& manager)
    : TutorialAgent(manager), encounterSthActivity(manager.screen, *this) {}

void TutorialAgent_DV::SetupListeners(DragonValleyEventHandler*, bool setup) {
    armed_ = setup && !Recorded(TutorialType::DV_ENCOUNTER_SOMETHING);
}

void TutorialAgent_DV::OnEncounterSomething(DragonValleyEventHandler*, DVStatus) {
    if (!armed_) return;
    armed_ = false;
    TeachActivity(encounterSthActivity);
}

}  // namespace vb
