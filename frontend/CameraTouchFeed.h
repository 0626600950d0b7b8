#pragma once

#include <utility>
#include <vector>

#include "frontend/GestureTracker.h"
#include "game/camera/ScrollAndPinch.h"

namespace vb {

// Turns the pointers down on the board into the stage camera's touches, once a frame: in the
// scroll control's screen (1920x1080 pixels, origin at the bottom left, as the camera sees
// the canvas), each with its movement since the last frame. A pointer that went down on the
// UI is the UI's, not the camera's.
class CameraTouchFeed {
  public:
    // shift: how far the board view moves the board from where the camera puts it.
    std::vector<CameraTouch> Frame(const std::vector<GestureTracker::Touch>& touches,
                                   Vector2 shift);
    // A wheel's turn at a canvas point as a pinch about it, by ratio.
    static std::vector<CameraTouch> Wheel(Vector2 point, float ratio, Vector2 shift);

  private:
    std::vector<std::pair<GestureTracker::PointerId, Vector2>> last_;
};

}  // namespace vb
