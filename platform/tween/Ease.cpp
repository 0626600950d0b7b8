/*
 * Turns linear progress into eased progress with one formula per curve; the Out curves are the In
 * formulas mirrored as 1 - f(1 - t).
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace vb {

namespace {

constexpr float kBack = 1.70158f;

float Cube(float x) {
    return x * x * x;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Returning early pins both ends exactly, free of rounding, and also absorbs progress outside
    // 0..1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::InBack:
            // Dips below 0 first: at t = 0.5 it gives about 0.338 - 0.425, or -0.09.
            return (kBack + 1) * Cube(t) - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * Cube(t - 1) + kBack * (t - 1) * (t - 1);
        case Ease::InOutSine:
            return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    }
    return t;
}

}  // namespace vb
