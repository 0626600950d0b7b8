/*
 * Defines a square that fixes its type as SUPERVISOR and holds its state record by value; GetData
 * narrows the return type, sparing callers a cast.
 */
#pragma once

#include "game/board/SupervisorTileData.h"
#include "game/board/Tile.h"

namespace vb {

// A supervisor square: detains and punishes.
class SupervisorTile : public Tile {
  public:
    SupervisorTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::SUPERVISOR, region, position) {}

    SupervisorTileData& GetData() override { return _data; }

  private:
    SupervisorTileData _data;
};

}  // namespace vb
