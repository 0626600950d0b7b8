#pragma once

#include <optional>

#include "platform/math/Vector2.h"

namespace vb::ui {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate counter-clockwise by degrees, then move.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Nothing for a map that squashes the plane (a zero scale).
    std::optional<Affine2D> Inverse() const;

    // This map applied after other.
    Affine2D operator*(const Affine2D& other) const;
};

}  // namespace vb::ui
