/*
 * Raises or restores the owner's money factor and the trespass popularity factor of one region, as
 * the flag says.
 */
#include "game/abilities/Boruto_AllyData.h"

#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void Boruto_AllyData::ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                                  bool apply) {
    Log::Info("Boruto Effect");
    const Region r = ally.LocationRegion();
    current.ModifyRegion_OwnerParams(r, AllyBaseData::Factor(ally.cost_money_mul, apply), 1);
    // The fixed 1 keeps the money side unscaled, mirroring the call above, where popularity is the
    // neutral one.
    current.ModifyRegion_TrespassParams(r, 1,
                                        AllyBaseData::Factor(ally.trespass_pop_discount, apply));
}

void Boruto_AllyData::UseAbility() {
    Log::Info("Boruto Ability");
}

}  // namespace vb
