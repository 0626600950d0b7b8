#pragma once

namespace vb {

// A point or offset in the board's world, in board units, y up.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    bool operator==(const Vector3&) const = default;
};

}  // namespace vb
