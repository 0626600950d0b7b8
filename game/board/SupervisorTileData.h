#pragma once

#include <cstdint>

#include "game/board/TileData.h"

namespace vb {

// State record of a supervisor square. The punishment amounts are authored with the square
// but the rules take the stage's instead; nothing of it is saved with a stage.
struct SupervisorTileData : TileData {
    std::int32_t _money_punishment = 0;
    std::int32_t _popularity_punishment = 0;

    std::int32_t Money_punishment() const { return _money_punishment; }
    std::int32_t Popularity_punishment() const { return _popularity_punishment; }
};

}  // namespace vb
