#pragma once

#include <span>

#include "frontend/Painter.h"
#include "platform/dice/DicePose.h"

namespace vb {

class Letterbox;

// Draws the dice of a roll as shaded cubes with their pips, from the poses the physics (or
// a recorded throw) gives them: the tray seen from above and in front, its centre at the
// canvas centre, each die with its shadow on the floor. Faces turned away are not drawn and
// the dice nearer the eye are drawn last.
class DiceRenderer {
  public:
    explicit DiceRenderer(Painter& painter) : painter_(painter) {}

    void Draw(std::span<const DicePose> dice, const Letterbox& letterbox);
    // The canvas point over the middle of a die's top.
    static Vector2 TopOf(const DicePose& pose);

    // Canvas points per unit of the tray, and the tilt of the view from straight down.
    static constexpr float kScale = 110;
    static constexpr float kTiltRadians = 0.6f;

  private:
    struct Vec3 {
        float x = 0, y = 0, z = 0;
    };

    void DrawShadow(const DicePose& pose, const Letterbox& lb);
    void DrawDie(const DicePose& pose, const Letterbox& lb);
    void DrawFace(const DicePose& pose, int face, const Letterbox& lb);
    static Vec3 Rotate(const DicePose& pose, Vec3 v);
    static Vec3 ToWorld(const DicePose& pose, Vec3 local);
    static Vector2 Project(Vec3 world, const Letterbox& lb);
    static Vector2 ToCanvas(Vec3 world);
    // How near the eye a point is: larger is nearer.
    static float Depth(Vec3 world);

    Painter& painter_;
};

}  // namespace vb
