#pragma once

#include "game/board/TilePosition.h"
#include "platform/math/Vector2.h"

namespace vb {

class Board;

// How the board is looked at: from above and a little in front (2.5D), so squares read as
// slabs and pieces stand up. Board x runs right, z away from the viewer (up the screen),
// y up out of the board; the results are canvas points.
//
// Until the stage cameras take over, the view fits the whole board on screen and the
// drag and pinch feed pans and zooms it; Focus is where a following camera sets it.
class BoardView {
  public:
    // Depth is squashed by this much: the viewer looks down at about 45 degrees.
    static constexpr float kTilt = 0.72f;
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 4;

    // Frames every square, with room left for the status boxes above and below.
    void Fit(const Board& board);

    Vector2 ToCanvas(const TilePosition& p) const;
    // Canvas points per board unit across the screen.
    float UnitScale() const { return unit_ * zoom_; }
    // The usual distance between linked squares, in board units.
    float Spacing() const { return spacing_; }

    // Moves the view by a canvas movement (the board follows the finger).
    void Pan(Vector2 canvasDelta);
    // Zooms by ratio keeping the board point under canvas point centre in place.
    void Zoom(Vector2 centre, float ratio);
    // Centres the view on a board point.
    void Focus(float x, float z);
    Vector2 Centre() const { return {cx_, cz_}; }
    float zoom() const { return zoom_; }

  private:
    float unit_ = 100;  // canvas points per board unit at zoom 1
    float zoom_ = 1;
    float cx_ = 0, cz_ = 0;
    float spacing_ = 1;
    float minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0;
};

}  // namespace vb
