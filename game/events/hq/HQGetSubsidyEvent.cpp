/*
 * Reads the subsidy once, pays it to P with no change in popularity, and returns that same figure.
 */
#include "game/events/hq/HQGetSubsidyEvent.h"

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

int HQGetSubsidyEvent::GetSubsidy(PlayerSessionDataManager& P, const StageData& stage) {
    Log::Info("Get Subsidy!");
    const int subsidy = stage.HQ_subsidy_money();
    P.Cost_or_Earn(subsidy, 0);
    return subsidy;
}

}  // namespace vb
