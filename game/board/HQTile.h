#pragma once

#include "game/board/HeadquarterTileData.h"
#include "game/board/Tile.h"

namespace vb {

// The campaign headquarters; both candidates start a new stage on it.
class HQTile : public Tile {
  public:
    HQTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::HEADQUARTER, region, position) {}

    HeadquarterTileData& GetData() override { return _data; }
    HeadquarterTileData& Data() { return _data; }

  private:
    HeadquarterTileData _data;
};

}  // namespace vb
