#pragma once

namespace vb {

// Easing curves: progress 0..1 in, eased progress out (the Back curves leave 0..1 between
// the ends). Every curve gives exactly 0 at 0 and exactly 1 at 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutSine,
};

float ApplyEase(Ease ease, float t);

}  // namespace vb
