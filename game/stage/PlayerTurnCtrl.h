#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

class AbilityCtrl;
class PlayerMoveCtrl;
class PlayerSessionDataManager;

// One candidate's turn: StartTurn offers the dice, EndTurn closes the turn.
//
// Until the dice land here, a turn rolls nothing: on the frame after StartTurn the piece
// is set on its own square again with no steps to go, so that square's event runs as a
// stop and the turn ends the usual way through the stage controller.
class PlayerTurnCtrl {
  public:
    PlayerTurnCtrl(Scheduler& scheduler, PlayerSessionDataManager& pm, PlayerMoveCtrl& moveCtrl,
                   AbilityCtrl& abilityCtrl);
    virtual ~PlayerTurnCtrl();
    PlayerTurnCtrl(const PlayerTurnCtrl&) = delete;
    PlayerTurnCtrl& operator=(const PlayerTurnCtrl&) = delete;

    PlayerSessionDataManager& PM;
    PlayerMoveCtrl& moveCtrl;
    AbilityCtrl& abilityCtrl;

    // Raised at the end of a normal turn start.
    Event<> OnStartTurn;
    // Raised after the roll has been turned into steps.
    Event<> OnDiceRolledEvent;

    virtual void StartTurn();
    virtual void EndTurn();

  private:
    HandleGroup handles_;
};

}  // namespace vb
