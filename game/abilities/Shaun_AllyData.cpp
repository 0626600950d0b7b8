#include "game/abilities/Shaun_AllyData.h"

#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void Shaun_AllyData::ApplyEffect(const AllyBaseData& ally, PlayerSessionDataManager& current,
                                 bool apply) {
    Log::Info("Shaun Effect");
    // The popularity factor is only range-tested, so it goes in as it is both ways.
    current.ModifyRegion_GrabParams(ally.LocationRegion(),
                                    AllyBaseData::Factor(ally.grab_money_discount, apply),
                                    ally.grab_pop_multiplier);
}

void Shaun_AllyData::UseAbility() {
    Log::Info("Shaun Ability");
}

bool Shaun_AllyData::IsAllyOf(const PlayerSessionDataManager& P) {
    return P.FindAlly(kCharacterName);
}

}  // namespace vb
