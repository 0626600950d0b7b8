/*
 * Builds, inverts and composes 2D affine maps, whose matrix columns are the images of the x and y
 * axes.
 */
#include "platform/ui/Affine2D.h"

#include <cmath>
#include <numbers>

namespace vb::ui {

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(rad));
    const auto sn = static_cast<float>(std::sin(rad));
    // Scaling x by 2 and turning 90 degrees gives a near 0 and b = 2, so (1, 0) lands on about (0,
    // 2).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

std::optional<Affine2D> Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the negated move passed through the inverted matrix.
    return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

}  // namespace vb::ui
