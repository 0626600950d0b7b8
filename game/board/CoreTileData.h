#pragma once

#include <string>

#include "game/board/TileData.h"

namespace vb {

// State record of a district core; nothing of it is saved with a stage.
struct CoreTileData : TileData {
    // The core's display name, from the board content.
    std::string _core_name;

    const std::string& Core_name() const { return _core_name; }
};

}  // namespace vb
