#pragma once

#include <cstdint>

namespace vb {

// The election supervisor's square.
struct Supervisor {
    // The step of a supervisor event, which styles its panel.
    enum class Feature : std::int32_t {
        Detention = 0,
        DetainedTurn = 1,
        ChanceDetermine = 2,
        Release = 3,
        Punishment = 4,
        ReducePunishment = 5,
    };
};

}  // namespace vb
