#pragma once

#include "game/board/TileData.h"

namespace vb {

// State record of a supervisor square; nothing of it is saved with a stage.
struct SupervisorTileData : TileData {};

}  // namespace vb
