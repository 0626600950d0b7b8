#pragma once

#include "game/board/BoardTypes.h"

namespace vb {

// A place on the board where a stage story is found.
struct StoryLocation {
    TileType tileType = TileType::GENERAL_ELECTORAL;
    Region region = Region::NONE;

    bool operator==(const StoryLocation&) const = default;
};

}  // namespace vb
