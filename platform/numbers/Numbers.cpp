#include "platform/numbers/Numbers.h"

#include <climits>
#include <cmath>

namespace vb {

namespace {

constexpr float kTwoTo31 = 2147483648.0f;

// Handles what does not fit an int; true when value was such a case.
bool Saturate(float value, int& out) {
    if (std::isnan(value)) {
        out = 0;
    } else if (value >= kTwoTo31) {
        out = INT_MAX;
    } else if (value < -kTwoTo31) {
        out = INT_MIN;
    } else {
        return false;
    }
    return true;
}

}  // namespace

int RoundToInt(float value) {
    int out;
    if (Saturate(value, out)) return out;
    // Not std::rint: that follows the current rounding mode, which is global state.
    double floor = std::floor(static_cast<double>(value));
    double rest = value - floor;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0)) floor += 1;
    // Floats this close to 2^31 are whole numbers, so rounding up never leaves the range.
    return static_cast<int>(floor);
}

int TruncToInt(float value) {
    int out;
    if (Saturate(value, out)) return out;
    return static_cast<int>(value);
}

int MulRound(int value, float factor) {
    return RoundToInt(static_cast<float>(value) * factor);
}

int MulTrunc(int value, float factor) {
    return TruncToInt(static_cast<float>(value) * factor);
}

}  // namespace vb
