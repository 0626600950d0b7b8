#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class AbilityCtrl;
class OpponentInputLayer;
class PlayerMoveCtrl;
class PlayerRollDiceCtrl;
class PlayerSessionDataManager;

// One candidate's turn: StartTurn offers the dice (or, for a detained candidate, runs its
// supervisor square again), the roll becomes steps and the move begins, EndTurn closes.
// The opponent's turn also wakes its input layer and sends its turn script "OpponentsTurn";
// the script then decides on abilities and asks for the roll.
class PlayerTurnCtrl {
  public:
    static constexpr const char* kOpponentsTurn = "OpponentsTurn";

    PlayerTurnCtrl(PlayerSessionDataManager& pm, PlayerMoveCtrl& moveCtrl, AbilityCtrl& abilityCtrl,
                   PlayerRollDiceCtrl& rollDice);
    virtual ~PlayerTurnCtrl();
    PlayerTurnCtrl(const PlayerTurnCtrl&) = delete;
    PlayerTurnCtrl& operator=(const PlayerTurnCtrl&) = delete;

    PlayerSessionDataManager& PM;
    PlayerMoveCtrl& moveCtrl;
    AbilityCtrl& abilityCtrl;
    PlayerRollDiceCtrl& rollDice;

    // Raised at the end of a normal turn start.
    Event<> OnStartTurn;
    // Raised after the roll has been turned into steps.
    Event<> OnDiceRolledEvent;
    // The messages for the opponent's turn script; the script host listens.
    Event<const std::string&> OnTurnScriptEvent;

    // The opponent's input layer; none for the user.
    void SetInputLayer(OpponentInputLayer* layer) { inputLayer_ = layer; }
    // The stage screen's skip switch reaches the opponent's presses and its piece's speed.
    void ConnectSkipSwitch(Event<bool>& skipSwitch);

    virtual void StartTurn();
    virtual void EndTurn();

  private:
    bool IsOpponent() const;
    void EnableInputLayer(bool enabled);
    void OnDiceRolled();

    OpponentInputLayer* inputLayer_ = nullptr;
    Subscription diceRolled_;
    Subscription skip_;
};

}  // namespace vb
