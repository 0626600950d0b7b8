/*
 * Credits the candidate with a multiple of the subsidy: 1000 at a multiplier of 1.5 pays and
 * returns 1500.
 */
#include "game/events/core/CoreGetBonusEvent.h"

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/numbers/Numbers.h"

namespace vb {

int CoreGetBonusEvent::GetBonus(PlayerSessionDataManager& P, const StageData& stage) {
    const int bonus = MulRound(stage.Core_subsidy_money(), stage.Core_money_bonus_multiplier());
    P.Cost_or_Earn(bonus, 0);
    return bonus;
}

}  // namespace vb
