/*
 * Applies one ability upgrade to the player's session data, checking the index before anything
 * changes so that a refused call leaves cool-down, level and points alone.
 */
#include "game/events/hq/UpgradeAbilityEvent.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

bool UpgradeAbilityEvent::UpgradeAbility(PlayerSessionDataManager& P, int idx, int points) {
    if (idx < 0 || idx >= P.GetAbilityCount()) {
        Log::Errorf("No ability {0} to upgrade", idx);
        return false;
    }
    P.ReduceAbilityMaxCD(idx, 1);
    P.AddAbilityLevel(idx);
    P.BlackMarketPoint(P.BlackMarketPoint() - points);
    return true;
}

}  // namespace vb
