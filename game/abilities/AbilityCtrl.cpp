#include "game/abilities/AbilityCtrl.h"

#include "game/abilities/BaseAbility.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void AbilityCtrl::EndAbilityEffect(std::string_view abilityName) {
    for (int idx = 0; idx < PM.GetAbilityCount(); ++idx) {
        if (PM.GetAbility(idx)->Definition().Ability_name() == abilityName) EndAbilityEffect(idx);
    }
}

void AbilityCtrl::EndAbilityEffect(int idx) {
    if (BaseAbility* ability = PM.GetAbility(idx)) ability->EndAbilityEffect(PM.Player_idx());
}

}  // namespace vb
