#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class PlayerMoveCtrl;
class PlayerTurnCtrl;
class StageManager;

// Plays one candidate's decisions until its own input is wired in: the user's roll button
// and the direction panel for candidate 0, the turn script and the direction choice for
// candidate 1. It rolls on the frame after the turn starts and, where the way forks, takes
// the first open direction (UP, RIGHT, DOWN, LEFT) on the next frame. Remove a
// candidate's stand-in when its real input arrives.
class StandInTurnInput {
  public:
    StandInTurnInput(Scheduler& scheduler, StageManager& stage, PlayerTurnCtrl& turnCtrl,
                     int player_idx);
    StandInTurnInput(const StandInTurnInput&) = delete;
    StandInTurnInput& operator=(const StandInTurnInput&) = delete;

  private:
    void ChooseFirstOpenWay(PlayerMoveCtrl& moveCtrl);

    PlayerTurnCtrl& turnCtrl_;
    HandleGroup handles_;
    Subscription startTurn_;
    Subscription playersTurn_;
};

}  // namespace vb
