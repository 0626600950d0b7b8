#pragma once

#include <cstdint>
#include <limits>

#include "platform/json/Range.h"

namespace vb {

// Bounds shared by the content readers.
inline constexpr Range<std::int32_t> kAtLeastZero{0, std::numeric_limits<std::int32_t>::max()};
inline constexpr Range<std::int32_t> kAtLeastOne{1, std::numeric_limits<std::int32_t>::max()};
inline constexpr Range<float> kNonNegative{0.0f, std::numeric_limits<float>::max()};
// Shares and probabilities.
inline constexpr Range<float> kShare{0.0f, 1.0f};
// Region multipliers and ally factors: the range every multiply accepts.
inline constexpr Range<float> kFactor{0.5f, 2.0f};
// Days to voting day as a stage is authored, and what one starting skill may add or take off:
// no stack of skills makes a stage endless.
inline constexpr Range<std::int32_t> kCountdown{1, 99};
inline constexpr Range<std::int32_t> kCountdownChange{-99, 99};
// Money and popularity as a candidate can hold them.
inline constexpr Range<std::int32_t> kMoney{-999999, 999999};
inline constexpr Range<std::int32_t> kPopularity{-999999999, 999999999};

}  // namespace vb
