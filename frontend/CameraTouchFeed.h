#pragma once

#include <utility>
#include <vector>

#include "frontend/BoardView.h"
#include "frontend/GestureTracker.h"
#include "game/camera/ScrollAndPinch.h"

namespace vb {

// Turns the pointers down on the board into the stage camera's touches, once a frame: at the
// points of the camera's screen that see the board points under them (so the board follows a
// finger exactly), each with its movement since the last frame. A pointer that went down on
// the UI is the UI's, not the camera's.
class CameraTouchFeed {
  public:
    // view: how the board is drawn; camera: the one the touches move.
    std::vector<CameraTouch> Frame(const std::vector<GestureTracker::Touch>& touches,
                                   const BoardView& view, const Camera& camera);
    // A wheel's turn at a canvas point as a pinch about it, by ratio.
    static std::vector<CameraTouch> Wheel(Vector2 point, float ratio, const BoardView& view,
                                          const Camera& camera);

  private:
    // Where each pointer was on the canvas at the last frame.
    std::vector<std::pair<GestureTracker::PointerId, Vector2>> last_;
};

}  // namespace vb
