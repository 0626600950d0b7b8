/*
 * Pays the flat subsidy without looking at the route record, so the caller decides when it is due.
 */
#include "game/events/core/CoreGetSubsidyEvent.h"

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

int CoreGetSubsidyEvent::GetSubsidy(PlayerSessionDataManager& P, const StageData& stage) {
    const int subsidy = stage.Core_subsidy_money();
    P.Cost_or_Earn(subsidy, 0);
    return subsidy;
}

}  // namespace vb
