/*
 * Drives one candidate's turn from the offer of the dice to its close. StartTurn enables the dice
 * and listens for the roll, OnDiceRolled takes that listener off again and hands over to the move
 * controller, and EndTurn shuts whatever is still open. The input layer, the skip switch and the
 * turn script come into play only for player index 1, the opponent.
 */
#include "game/stage/PlayerTurnCtrl.h"

#include "game/stage/OpponentInputLayer.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

PlayerTurnCtrl::PlayerTurnCtrl(PlayerSessionDataManager& pm, PlayerMoveCtrl& moveCtrl,
                               AbilityCtrl& abilityCtrl, PlayerRollDiceCtrl& rollDice)
    : PM(pm), moveCtrl(moveCtrl), abilityCtrl(abilityCtrl), rollDice(rollDice) {}

PlayerTurnCtrl::~PlayerTurnCtrl() = default;

bool PlayerTurnCtrl::IsOpponent() const {
    return PM.Player_idx() == 1;
}

void PlayerTurnCtrl::EnableInputLayer(bool enabled) {
    if (IsOpponent() && inputLayer_ != nullptr) inputLayer_->SetInputEnabled(enabled);
}

void PlayerTurnCtrl::ConnectSkipSwitch(Event<bool>& skipSwitch) {
    skip_ = skipSwitch.Subscribe([this](bool skip) {
        if (!IsOpponent()) return;
        if (inputLayer_ != nullptr) inputLayer_->Skip(skip);
        moveCtrl.Skip(skip);
    });
}

void PlayerTurnCtrl::StartTurn() {
    // A detained candidate offers no dice: its supervisor square runs again.
    if (PM.Get_DetentionTurn() != 0) {
        EnableInputLayer(true);
        PM.SetCurrentTile(PM.GetCurrentTile());
        return;
    }
    rollDice.SetEnabled(true);
    // Listening starts before the script message below, because the script may ask for the roll
    // while that message is still being handled.
    diceRolled_ = rollDice.OnDiceRolledEvent.Subscribe([this](int) { OnDiceRolled(); });
    if (IsOpponent()) {
        EnableInputLayer(true);
        OnTurnScriptEvent.Invoke(kOpponentsTurn);
    }
    Log::Info("StartTurn");
    OnStartTurn.Invoke();
}

void PlayerTurnCtrl::OnDiceRolled() {
    diceRolled_.Reset();
    rollDice.SetEnabled(false);
    moveCtrl.CheckDirection();
    OnDiceRolledEvent.Invoke();
}

void PlayerTurnCtrl::EndTurn() {
    EnableInputLayer(false);
    moveCtrl.OnAskDirectionEvent.Clear();
    // Still set when the turn ends without a roll; left in place, it would react to a roll made
    // outside this turn.
    diceRolled_.Reset();
    rollDice.SetEnabled(false);
}

}  // namespace vb
