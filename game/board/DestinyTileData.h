#pragma once

#include "game/board/TileData.h"

namespace vb {

// State record of a destiny square; nothing of it is saved with a stage.
struct DestinyTileData : TileData {};

}  // namespace vb
