#pragma once

namespace vb {

class PlayerMoveCtrl;

// The opponent's choice of way where its move forks: it scores the mover's destinations
// and presses the direction panel the stage screen has opened. The opponent's AI plugs
// its direction-choice component in here.
class DirectionChoice {
  public:
    virtual ~DirectionChoice() = default;
    virtual void EvaluateDestinationTiles(PlayerMoveCtrl& moveCtrl) = 0;
};

}  // namespace vb
