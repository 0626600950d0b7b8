#include "game/camera/Camera.h"

#include <cmath>
#include <numbers>

namespace vb {

namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180.0f;

// The camera's axes from its Euler angles (z, then x, then y).
Vector3 Turn(const Camera& c, Vector3 v) {
    v = RotateAbout(v, {0, 0, 1}, c.rotation.z);
    v = RotateAbout(v, {1, 0, 0}, c.rotation.x);
    return RotateAbout(v, {0, 1, 0}, c.rotation.y);
}

}  // namespace

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const Vector3& v) {
    return std::sqrt(Dot(v, v));
}

Vector3 Normalized(const Vector3& v) {
    const float length = Length(v);
    return length > 0 ? v * (1 / length) : Vector3{};
}

// Rodrigues' formula. On the board's left-handed axes a positive angle about y turns +z
// towards +x, and one about x turns +z down.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float degrees) {
    const float a = degrees * kRad;
    const float c = std::cos(a), s = std::sin(a);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

Vector3 Camera::Forward() const {
    return Turn(*this, {0, 0, 1});
}

Vector3 Camera::Up() const {
    return Turn(*this, {0, 1, 0});
}

Vector3 Camera::Right() const {
    return Turn(*this, {1, 0, 0});
}

Vector3 Camera::ScreenRay(float px, float py, float width, float height) const {
    const float half = std::tan(fieldOfView * 0.5f * kRad);
    const float nx = (px / width) * 2 - 1, ny = (py / height) * 2 - 1;
    return Normalized(Forward() + Right() * (nx * half * aspect) + Up() * (ny * half));
}

}  // namespace vb
