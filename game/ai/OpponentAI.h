#pragma once

#include "game/ai/DecisionComponents.h"
#include "game/ai/OpponentAI_ShowAbilityCardPanelCtrl.h"
#include "game/ai/OpponentAI_TurnScript.h"
#include "game/ai/OpponentAI_UseAbilityCtrl.h"
#include "platform/events/Subscription.h"

namespace vb {

class Board;
class Game;
class PlayerTurnCtrl;
class StageData;
class StageManager;

// The computer opponent of one stage scene: its input layer, its decision components, its
// ability card and its turn script, plugged into the opponent's turn, move and ability
// controllers and, at every session load, into the event handlers the board's squares have
// then.
class OpponentAI : public DecisionComponents {
  public:
    OpponentAI(Game& game, StageManager& sm, Board& board, const StageData& stage,
               PlayerTurnCtrl& turnCtrl);
    ~OpponentAI();
    OpponentAI(const OpponentAI&) = delete;
    OpponentAI& operator=(const OpponentAI&) = delete;

    OpponentAI_ShowAbilityCardPanelCtrl abilityCard;
    OpponentAI_UseAbilityCtrl useAbilityCtrl;
    OpponentAI_TurnScript turnScript;

    // Who makes the choices of the panels and of the ability to fire (none: the rules).
    void SetChoices(OpponentChoices* choices);

  private:
    void OfferAbilities();

    PlayerTurnCtrl& turnCtrl_;
    Subscription loaded_;
};

}  // namespace vb
