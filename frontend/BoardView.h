#pragma once

#include <array>

#include "game/board/TilePosition.h"
#include "game/ui/StageLayout.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace vb {

class Board;
class ScrollAndPinch;
struct Camera;

// How the board is looked at: through the stage's camera, projected about the point it looks
// at (one scale for the whole board, so squares read as equal slabs at any distance). Board x
// runs right, z away from the viewer, y up out of the board; the results are canvas points.
//
// A board that fits the room the HUD leaves with its squares still readable is drawn filling
// that room, centred in it, whatever the camera follows; a board larger than that keeps the
// camera's scale, follows it and never shows an edge inside the room.
class BoardView {
  public:
    // The room left for the board on the canvas, which the stage panels share.
    static constexpr float kMarginX = StageLayout::kMarginX;
    static constexpr float kMarginRight = StageLayout::kMarginRight;
    static constexpr float kMarginTop = StageLayout::kMarginTop;
    static constexpr float kMarginBottom = StageLayout::kMarginBottom;
    // The least distance between linked squares, in canvas points, at which a board is
    // shrunk to fit its room.
    static constexpr float kReadableSpacing = 96;

    // The board's extent and the usual distance between its linked squares.
    void SetBoard(const Board& board);
    // The scroll view's bounds for a camera that stands at eyeOffset from what it looks at:
    // what it looks at stays over the board, and the eye between a square above it and twice
    // its usual height.
    void Bound(ScrollAndPinch& scroll, Vector3 eyeOffset) const;
    // Where what the camera looks at goes on the canvas.
    enum class Framing {
        InRoom,    // the middle of the room, moved as far as keeps the board in there
        Centred,   // the middle of the room (a close-up)
        AsBefore,  // where the board was (the user is moving the camera by hand)
        Whole,     // the whole board filling the room, however small its squares (the map)
    };
    // Looks through camera (its position, turn and field of view) from now on. A camera that
    // does not look down at the board leaves the view as it was.
    void Look(const Camera& camera, Framing framing = Framing::InRoom);

    Vector2 ToCanvas(const TilePosition& p) const;
    // The board's outline on the canvas (its outer squares and half a spacing round them):
    // the lowest and the highest corner.
    std::array<Vector2, 2> Outline() const;
    // The point of camera's own screen (1920x1080 pixels, origin at the bottom left) from which
    // it sees the board point drawn at canvas point c: where its ray casts find what lies
    // under a finger there.
    Vector2 CameraScreen(Vector2 c, const Camera& camera) const;
    // Canvas points per board unit across the screen.
    float UnitScale() const { return scale_; }
    // How much a board depth is squashed on screen: 1 from straight above.
    float Tilt() const { return tilt_; }
    // The usual distance between linked squares, in board units.
    float Spacing() const { return spacing_; }
    // How far the board is moved from where the camera puts it (the middle of the canvas):
    // to the middle of its room, and as far again as keeps it in there.
    Vector2 Shift() const { return shift_; }
    static constexpr Vector2 RoomMiddle() { return StageLayout::RoomMiddle(); }

  private:
    Vector2 Project(const Vector3& p) const;
    // The outline before the shift.
    std::array<Vector2, 2> Extent() const;
    void KeepInRoom();
    // Scales a board that fits its room readably (or, with anySize, at all) to fill it,
    // centred; false when it does not.
    bool FillRoom(bool anySize = false);

    float spacing_ = 1;
    float minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0;
    Vector3 look_;
    Vector3 right_{1, 0, 0};
    Vector3 up_{0, 0.72f, 0.72f};
    float scale_ = 100;
    // The factor the board was scaled by to fill its room (1 when it keeps the camera's).
    float fit_ = 1;
    float tilt_ = 0.72f;
    Vector2 shift_ = RoomMiddle();
};

}  // namespace vb
