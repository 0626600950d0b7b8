/*
 * Scales the user's total popularity by the skill's multiplier and logs the sum.
 */
#include "game/abilities/StartingSkill_AddInitPop.h"

#include "game/data/BaseStartingSkill.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

void StartingSkill_AddInitPop::ActivateSkill(const BaseStartingSkill& skill,
                                             PlayerSessionDataManager& user) {
    Log::Info("add pop");
    // Read once up front, since the log needs the old value beside the new: 15 at 1.5 is 22.5,
    // stored as 22.
    const int old_pop = user.Total_Popularity();
    const int new_pop = MulRound(old_pop, skill._pop_multiplier);
    Log::Infof("{} * {} = {}", old_pop, skill._pop_multiplier, new_pop);
    user.Total_Popularity(new_pop);
}

}  // namespace vb
