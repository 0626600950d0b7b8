/*
 * Raises a flag in a player's session data when the ability starts and lowers it when the ability
 * ends.
 */
#include "game/abilities/ShieldAbility.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// Without a stage manager or player data, the request is dropped silently.
void SetShield(int player_idx, bool shield) {
    StageManager* sm = StageManager::self();
    PlayerSessionDataManager* pm = sm ? sm->GetPlayerData(player_idx) : nullptr;
    if (pm != nullptr) pm->HasShield(shield);
}

}  // namespace

void ShieldAbility::UseAbility(int player_idx, bool) {
    Log::Info("Shield");
    SetShield(player_idx, true);
}

void ShieldAbility::EndAbilityEffect(int player_idx) {
    SetShield(player_idx, false);
}

}  // namespace vb
