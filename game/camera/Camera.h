#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace vb {

// A viewport rect in screen fractions, 0 to 1.
struct ViewRect {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const ViewRect&) const = default;
};

// One camera of the stage: where it stands and looks, what it draws. Headless: the window
// reads it to draw the board. Rotation is in degrees about x (pitch), y (yaw) and z, applied
// z, then x, then y; with none it looks along +z with +y up.
struct Camera {
    Vector3 localPosition;
    Vector3 rotation;
    float fieldOfView = 60;
    float depth = 0;
    ViewRect rect;
    // One bit per layer; all layers at first.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool enabled = true;
    // The screen's width over its height.
    float aspect = 16.0f / 9.0f;

    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;
    // The ray through a screen point in pixels of a width x height screen, (0, 0) at the
    // bottom left: its direction (unit length).
    Vector3 ScreenRay(float px, float py, float width, float height) const;
};

// Small vector helpers of the camera maths.
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Length(const Vector3& v);
Vector3 Normalized(const Vector3& v);
// v turned by degrees about the unit axis (right-handed).
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float degrees);

}  // namespace vb
