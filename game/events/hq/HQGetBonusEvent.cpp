/*
 * Pays the bonus as money with no popularity: a subsidy of 1000 and a multiplier of 0.5 give 500.
 */
#include "game/events/hq/HQGetBonusEvent.h"

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/numbers/Numbers.h"

namespace vb {

int HQGetBonusEvent::GetBonus(PlayerSessionDataManager& P, const StageData& stage) {
    const int bonus = MulRound(stage.HQ_subsidy_money(), stage.HQ_money_bonus_multiplier());
    P.Cost_or_Earn(bonus, 0);
    return bonus;
}

}  // namespace vb
