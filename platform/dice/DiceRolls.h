#pragma once

#include <vector>

#include "platform/random/Random.h"

namespace vb {

// How dice are rolled: thrown with the physics, or for mass simulation only drawn.
enum class DiceMode { Physical, Fast };

// Rolls dice to their faces at once, in either mode, for callers that do not show them.
class DiceRolls {
  public:
    // The faces of dice_count dice (1 to 3; others are logged and roll one die).
    static std::vector<int> Roll(DiceMode mode, int dice_count, Random& random);
    // One die's face without physics.
    static int FastValue(Random& random) { return random.Range(1, 7); }
};

}  // namespace vb
