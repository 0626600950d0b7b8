#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "platform/dice/DiceDraw.h"

namespace vb {

// A seeded draw for dice tests.
inline DiceDraw SeededDraw(std::uint32_t seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int lo, int hi) { return lo + int((*engine)() % std::uint32_t(hi - lo)); };
}

}  // namespace vb
