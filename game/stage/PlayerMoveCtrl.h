#pragma once

#include "platform/clock/HandleGroup.h"

namespace vb {

class PlayerSessionDataManager;

// Moves one candidate's piece square by square.
//
// Until the path search and the direction panel land here, a step goes the first open way
// (UP, RIGHT, DOWN, LEFT, never straight back unless there is no other way).
class PlayerMoveCtrl {
  public:
    PlayerMoveCtrl(Scheduler& scheduler, PlayerSessionDataManager& pm);
    virtual ~PlayerMoveCtrl();
    PlayerMoveCtrl(const PlayerMoveCtrl&) = delete;
    PlayerMoveCtrl& operator=(const PlayerMoveCtrl&) = delete;

    PlayerSessionDataManager& PM;
    float move_speed = 0.5f;

    // Takes the next step of the current roll.
    virtual void CheckDirection();
    // Steps one square in direction dir (a CheckPos).
    void Move(int dir);

  private:
    HandleGroup handles_;
};

}  // namespace vb
