#pragma once

#include "game/board/DestinyTileData.h"
#include "game/board/Tile.h"

namespace vb {

// A destiny square: draws a chance event.
class DestinyTile : public Tile {
  public:
    DestinyTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::DESTINY, region, position) {}

    DestinyTileData& GetData() override { return _data; }

  private:
    DestinyTileData _data;
};

}  // namespace vb
