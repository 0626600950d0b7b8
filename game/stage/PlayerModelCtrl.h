#pragma once

namespace vb {

// The visible model of a candidate's piece. When both pieces share a square the inactive
// one stands aside; the tween of the move is the board display's.
class PlayerModelCtrl {
  public:
    // 1 moves the model to its side position, 0 back to its original position.
    void MoveToSide(int side) { at_side_ = side == 1; }
    bool AtSide() const { return at_side_; }

  private:
    bool at_side_ = false;
};

}  // namespace vb
