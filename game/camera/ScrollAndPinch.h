#pragma once

#include <vector>

#include "game/camera/Camera.h"
#include "platform/math/Vector2.h"

namespace vb {

// A touch on the screen this frame: where it is and how far it moved since the last one, in
// screen pixels with (0, 0) at the bottom left.
struct CameraTouch {
    Vector2 position;
    Vector2 deltaPosition;
};

// A plane of the board's world: a point on it and its unit normal.
struct BoardPlane {
    Vector3 point;
    Vector3 normal{0, 1, 0};
};

// Drags and pinches the main camera over the board while the user scrolls it: one moving
// touch pans, two touches zoom (and turn, when Rotate is set) about the first touch, and the
// camera stays within its bounds.
class ScrollAndPinch {
  public:
    static constexpr float kMaxZoom = 10;

    explicit ScrollAndPinch(vb::Camera& camera, float screenWidth = 1920, float screenHeight = 1080)
        : Camera(&camera), width_(screenWidth), height_(screenHeight) {}

    // The main camera unless set otherwise.
    vb::Camera* Camera;
    bool Rotate = false;
    bool Pinch = true;
    // The board's plane the touches are projected on.
    BoardPlane Plane;
    // (minimum, maximum) of the camera's z, x and y.
    Vector2 Z_bound{-1e9f, 1e9f};
    Vector2 X_Bound{-1e9f, 1e9f};
    Vector2 Y_Bound{-1e9f, 1e9f};
    bool enabled = false;

    // One frame of touches.
    void Update(const std::vector<CameraTouch>& touches);
    // Where a screen point's ray meets the plane; false when it never does.
    bool PlanePosition(Vector2 screen, Vector3& hit) const;

  private:
    void Pan(const CameraTouch& touch);
    void Zoom(const CameraTouch& first, const CameraTouch& second);

    float width_, height_;
};

}  // namespace vb
