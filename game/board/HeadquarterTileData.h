#pragma once

#include "game/board/TileData.h"

namespace vb {

// State record of a headquarters; nothing of it is saved with a stage.
struct HeadquarterTileData : TileData {};

}  // namespace vb
