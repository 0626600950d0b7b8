#pragma once

#include <string>

#include "game/board/TileData.h"

namespace vb {

// State record of a headquarters; nothing of it is saved with a stage.
struct HeadquarterTileData : TileData {
    std::string _HQ_name = "競選總部";

    const std::string& HQ_name() const { return _HQ_name; }
};

}  // namespace vb
