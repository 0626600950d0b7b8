/*
 * Lengthens the stage's countdown through its decrement call: the sign is flipped, so a change of
 * 3 decrements by -3.
 */
#include "game/abilities/StartingSkill_ChangeCountdown.h"

#include "game/data/BaseStartingSkill.h"
#include "game/stage/StageSessionDataManager.h"

namespace vb {

void StartingSkill_ChangeCountdown::ActivateSkill(const BaseStartingSkill& skill,
                                                  StageSessionDataManager& stage) {
    stage.DecrementCountdown(-skill._change_countdown);
}

}  // namespace vb
