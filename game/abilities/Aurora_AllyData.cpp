/*
 * Scales three costs of the ally's home region for the current candidate, where a second call with
 * apply false multiplies by reciprocals to cancel the first.
 */
#include "game/abilities/Aurora_AllyData.h"

#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void Aurora_AllyData::ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                                  bool apply) {
    Log::Info("Aurora Effect");
    const Region r = ally.LocationRegion();
    current.ModifyRegion_OccupyDiscount(r, AllyBaseData::Factor(ally._occupy_discount, apply));
    // The popularity factor is 1 both ways, so undoing it needs no reciprocal.
    current.ModifyRegion_GrabParams(r, AllyBaseData::Factor(ally._grab_discount, apply), 1);
    current.ModifyRegion_UpgradeDiscount(r, AllyBaseData::Factor(ally._upgrade_discount, apply));
}

void Aurora_AllyData::UseAbility() {
    Log::Info("Aurora Ability");
}

}  // namespace vb
