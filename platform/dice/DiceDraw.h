#pragma once

#include <functional>

namespace vb {

// A whole-number draw from lo up to but excluding hi; the game's seeded generator
// behind it keeps the dice replayable from a seed.
using DiceDraw = std::function<int(int lo, int hi)>;

}  // namespace vb
