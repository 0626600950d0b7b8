/*
 * Changes upgrade and loyalty factors in the ally's home region; the flag picks factor or
 * reciprocal, so each apply needs one matching undo.
 */
#include "game/abilities/Bellie_AllyData.h"

#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void Bellie_AllyData::ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                                  bool apply) {
    const Region r = ally.LocationRegion();
    current.ModifyRegion_UpgradeDiscount(r, AllyBaseData::Factor(ally._upgrade_discount, apply));
    // Money goes first and popularity second, each with its own factor from the record.
    current.ModifyRegion_LoyaltyParams(r, AllyBaseData::Factor(ally._loyalty_money_mul, apply),
                                       AllyBaseData::Factor(ally._loyalty_pop_mul, apply));
}

void Bellie_AllyData::UseAbility() {
    Log::Info("Bellie Ability");
}

}  // namespace vb
