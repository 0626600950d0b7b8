#pragma once

#include "game/board/TileData.h"

namespace vb {

// State record of a district core; nothing of it is saved with a stage.
struct CoreTileData : TileData {};

}  // namespace vb
