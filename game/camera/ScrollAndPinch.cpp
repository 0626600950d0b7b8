/*
 * Turns finger movement into camera movement by projecting screen points onto the board plane.
 * Update sends one touch to Pan and, when Pinch is set, the first two of several to Zoom. Both
 * project the previous and present finger positions from the same camera pose and compare the
 * hits, so a frame is dropped if any ray misses the plane.
 */
#include "game/camera/ScrollAndPinch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb {

namespace {

Vector2 Minus(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

float Clamp(float v, Vector2 bound) {
    return std::clamp(v, bound.x, bound.y);
}

// The angle in degrees, positive when the turn agrees with axis: about (0, 1, 0), from (0, 0, 1)
// to (1, 0, 0) is +90. The clamp keeps rounding from handing acos a value outside its domain.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float cosine = Dot(Normalized(from), Normalized(to));
    const float angle =
        std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace

bool ScrollAndPinch::PlanePosition(Vector2 screen, Vector3& hit) const {
    const Vector3 dir = Camera->ScreenRay(screen.x, screen.y, width_, height_);
    const float along = Dot(dir, Plane.normal);
    // A ray nearly parallel to the plane would divide by almost zero. Otherwise a camera 6 above
    // the plane with dir.y = -0.5 gets t = -6 / -0.5 = 12, and t <= 0 means the plane isn't ahead.
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Dot(Plane.point - Camera->localPosition, Plane.normal) / along;
    if (t <= 0) return false;
    hit = Camera->localPosition + dir * t;
    return true;
}

void ScrollAndPinch::Update(const std::vector<CameraTouch>& touches) {
    if (!enabled || touches.empty()) return;
    if (touches.size() == 1) {
        Pan(touches[0]);
    } else if (Pinch) {
        Zoom(touches[0], touches[1]);
    }
}

void ScrollAndPinch::Pan(const CameraTouch& touch) {
    if (touch.deltaPosition == Vector2{}) return;
    Vector3 before, now;
    if (!PlanePosition(Minus(touch.position, touch.deltaPosition), before) ||
        !PlanePosition(touch.position, now))
        return;
    // The board follows the finger: the camera moves the other way.
    Vector3 p = Camera->localPosition + (before - now);
    p.x = Clamp(p.x, X_Bound);
    p.z = Clamp(p.z, Z_bound);
    Camera->localPosition = p;
}

void ScrollAndPinch::Zoom(const CameraTouch& first, const CameraTouch& second) {
    Vector3 pos1, pos2, pos1b, pos2b;
    if (!PlanePosition(first.position, pos1) || !PlanePosition(second.position, pos2) ||
        !PlanePosition(Minus(first.position, first.deltaPosition), pos1b) ||
        !PlanePosition(Minus(second.position, second.deltaPosition), pos2b))
        return;
    const float before = Length(pos1b - pos2b);
    if (before <= 0) return;
    const float zoom = Length(pos1 - pos2) / before;
    // Nothing, or a jump no pinch makes in one frame.
    if (zoom == 0 || zoom > kMaxZoom) return;
    // Fingers spreading from 2 to 4 apart on the plane give zoom 2, which halves the camera's
    // distance to pos1.
    Vector3 p = pos1 + (Camera->localPosition - pos1) * (1 / zoom);
    p.y = Clamp(p.y, Y_Bound);
    Camera->localPosition = p;
    if (Rotate && !(second.deltaPosition == Vector2{})) {
        const float angle = SignedAngle(pos2b - pos1b, pos2 - pos1, Plane.normal);
        Camera->localPosition =
            pos1 + RotateAbout(Camera->localPosition - pos1, Plane.normal, angle);
        Camera->rotation.y += angle;
    }
}

}  // namespace vb
