/*
 * Scales both parts of the owner's toll in the ally's home region. Each factor is inverted on
 * undo, so 1.25 applied and 0.8 undone multiply back to 1, apart from rounding.
 */
#include "game/abilities/Varaita_AllyData.h"

#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void Varaita_AllyData::ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                                   bool apply) {
    Log::Info("Varaita Effect");
    current.ModifyRegion_OwnerParams(ally.LocationRegion(),
                                     AllyBaseData::Factor(ally.cost_money_mul, apply),
                                     AllyBaseData::Factor(ally.cost_pop_mul, apply));
}

void Varaita_AllyData::UseAbility() {
    Log::Info("Varaita Ability");
}

}  // namespace vb
