/*
 * Switches a player between one and two dice through the roll control of their turn, and shows an
 * effect when the ability starts.
 */
#include "game/abilities/DoubleDiceAbility.h"

#include "game/stage/PlayerEffectManager.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

void SetDiceCount(int player_idx, int count) {
    StageManager* sm = StageManager::self();
    PlayerTurnCtrl* turn = sm ? sm->GetPlayerTurnCtrl(player_idx) : nullptr;
    if (turn != nullptr) turn->rollDice.SetDiceCount(count);
}

}  // namespace

void DoubleDiceAbility::UseAbility(int player_idx, bool) {
    Log::Info("Double Dice");
    SetDiceCount(player_idx, 2);
    StageManager* sm = StageManager::self();
    // A loading save stops here, after the dice count is set, so the restored ability still rolls
    // two dice but plays no effect.
    if (sm == nullptr || sm->IsLoadingSaveFile()) return;
    if (PlayerEffectManager* fx = sm->GetPlayerEffectManager(player_idx)) fx->DoubleDiceEffect();
}

void DoubleDiceAbility::EndAbilityEffect(int player_idx) {
    SetDiceCount(player_idx, 1);
}

}  // namespace vb
