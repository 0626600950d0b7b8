#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/Affine2D.h"

namespace vb {

// Fits the fixed 1920x1080 canvas into a window of any size: one uniform scale, the canvas
// centred, black bars on the two spare sides. Two coordinate systems meet here:
//   window points: what SDL reports for the mouse (top left, y down), which on a HiDPI
//                  screen are fewer than the renderer's pixels;
//   canvas points: the UI model's, origin at the centre, y up.
class Letterbox {
  public:
    Letterbox() = default;
    // window: the window's size in points; pixels: the renderer's output size.
    Letterbox(Vector2 window, Vector2 pixels);

    // Renderer pixels per canvas point.
    float scale() const { return scale_; }
    // The canvas's top-left corner in renderer pixels.
    Vector2 offset() const { return offset_; }
    Vector2 pixelSize() const { return pixels_; }

    // Canvas point to renderer pixel, and the same as an affine map.
    Vector2 ToPixels(Vector2 canvas) const;
    ui::Affine2D CanvasToPixels() const;
    // Canvas point to window point (where a real pointer lands on it).
    Vector2 CanvasToWindow(Vector2 canvas) const;
    // Window point to canvas point. Points on the bars land outside the canvas.
    Vector2 WindowToCanvas(Vector2 window) const;
    // A touch position, 0..1 across the window, to a canvas point.
    Vector2 NormalizedToCanvas(Vector2 normalized) const;
    // The same, with the pixels moved by `by` (drawing into a picture placed elsewhere).
    Letterbox Shifted(Vector2 by) const;
    // Whether a canvas point lies on the canvas (not on a bar).
    static bool OnCanvas(Vector2 canvas);

  private:
    Vector2 window_{1920, 1080};
    Vector2 pixels_{1920, 1080};
    float scale_ = 1;
    Vector2 offset_;
};

}  // namespace vb
