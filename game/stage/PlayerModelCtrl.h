#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace vb {

class BoardObject;

// The visible model inside a candidate's piece. When both pieces share a square the
// inactive one stands aside, so both can be seen.
class PlayerModelCtrl {
  public:
    static constexpr double kMoveSeconds = 0.5;

    // model is the piece's visible model; its position now is the one it returns to.
    PlayerModelCtrl(Tweener& tweener, BoardObject& model, Vector3 moveToSide_displacement);
    ~PlayerModelCtrl() { tweener_.Kill(tween_); }
    PlayerModelCtrl(const PlayerModelCtrl&) = delete;
    PlayerModelCtrl& operator=(const PlayerModelCtrl&) = delete;

    BoardObject& model;
    const Vector3 originalPos;
    const Vector3 moveToSide_displacement;

    // 1 moves the model to its side position, any other value back to its original one,
    // each over 0.5 s. A newer move takes over from one still running.
    void MoveToSide(int side);
    // The model stands, or is on its way, aside.
    bool AtSide() const { return at_side_; }

  private:
    Tweener& tweener_;
    Tweener::Handle tween_ = 0;
    bool at_side_ = false;
};

}  // namespace vb
