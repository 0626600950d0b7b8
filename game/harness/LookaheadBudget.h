#pragma once

#include <functional>

namespace vb {

// How much a look-ahead may play for one choice: rollouts games of each option, on threads
// worker threads, and no more once wall (seconds, from any start) shows seconds gone by.
// Without wall every game is played, so the choice depends on the seed and the count alone.
struct LookaheadBudget {
    int rollouts = 32;
    int threads = 2;
    double seconds = 0.45;
    std::function<double()> wall{};
};

}  // namespace vb
