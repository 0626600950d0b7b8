#include "game/events/hq/AbilityRecoverEvent.h"

#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void AbilityRecoverEvent::AbilityRecover(PlayerSessionDataManager& P) {
    // -1 clears a cool-down whatever its length.
    P.ReduceAbilityRemainingCD(-1);
    OnAbilityRecoverEvent.Invoke();
}

}  // namespace vb
