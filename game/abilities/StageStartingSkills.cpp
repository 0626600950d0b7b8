/*
 * Routes a chosen skill by its kind to the rule that carries it out, handing over just the state
 * that rule changes or reads. The user, stage and random source are held by reference, so they
 * must outlive this object.
 */
#include "game/abilities/StageStartingSkills.h"

#include "game/abilities/StartingSkill_AddInitMoney.h"
#include "game/abilities/StartingSkill_AddInitPop.h"
#include "game/abilities/StartingSkill_ChangeCountdown.h"
#include "game/abilities/StartingSkill_GetFreeTile.h"
#include "game/data/BaseStartingSkill.h"

namespace vb {

void StageStartingSkills::ActivateSkill(const BaseStartingSkill& skill) {
    // There is no default branch: a kind outside these four changes nothing.
    switch (skill._kind) {
        case StartingSkillKind::ADD_INIT_MONEY:
            StartingSkill_AddInitMoney::ActivateSkill(skill, user_);
            break;
        case StartingSkillKind::ADD_INIT_POP:
            StartingSkill_AddInitPop::ActivateSkill(skill, user_);
            break;
        case StartingSkillKind::CHANGE_COUNTDOWN:
            StartingSkill_ChangeCountdown::ActivateSkill(skill, stage_);
            break;
        case StartingSkillKind::GET_FREE_TILE:
            StartingSkill_GetFreeTile::ActivateSkill(skill, stage_, random_, user_);
            break;
    }
}

}  // namespace vb
