/*
 * Slides the model between its original and side positions with one tween at a time.
 */
#include "game/stage/PlayerModelCtrl.h"

#include "game/stage/BoardObject.h"

namespace vb {

PlayerModelCtrl::PlayerModelCtrl(Tweener& tweener, BoardObject& model,
                                 Vector3 moveToSide_displacement)
    : model(model),
      originalPos(model.localPosition),
      moveToSide_displacement(moveToSide_displacement),
      tweener_(tweener) {}

void PlayerModelCtrl::MoveToSide(int side) {
    at_side_ = side == 1;
    // Without this, two tweens would both write localPosition. The new one starts from the current
    // position, so reversing halfway causes no jump.
    tweener_.Kill(tween_);
    BoardObject* target = &model;
    tween_ =
        tweener_.To<Vector3>(model.localPosition, at_side_ ? moveToSide_displacement : originalPos,
                             kMoveSeconds, [target](Vector3 p) { target->localPosition = p; });
}

}  // namespace vb
