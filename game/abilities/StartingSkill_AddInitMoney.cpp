/*
 * Replaces the user's money with its rounded product by the skill's multiplier: 5 at 2.5 gives
 * 12.5, which is stored as 12.
 */
#include "game/abilities/StartingSkill_AddInitMoney.h"

#include "game/data/BaseStartingSkill.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

void StartingSkill_AddInitMoney::ActivateSkill(const BaseStartingSkill& skill,
                                               PlayerSessionDataManager& user) {
    Log::Info("add money");
    user.Money(MulRound(user.Money(), skill._money_multiplier));
}

}  // namespace vb
