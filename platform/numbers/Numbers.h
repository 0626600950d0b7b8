#pragma once

namespace vb {

// The rounding rules of money and popularity. A result that does not fit an int saturates
// at INT_MIN or INT_MAX, and NaN gives 0, instead of undefined behaviour.

// Nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
int RoundToInt(float value);
// Toward zero: -2.7 -> -2.
int TruncToInt(float value);
// The single-precision product float(value) * factor, rounded half to even.
int MulRound(int value, float factor);
// The single-precision product float(value) * factor, truncated toward zero.
int MulTrunc(int value, float factor);

}  // namespace vb
