#pragma once

#include <vector>

#include "game/board/CoreTileData.h"
#include "game/board/Tile.h"

namespace vb {

class ElectoralTile;

// The district core of a region; knows the electoral squares of its region.
class CoreTile : public Tile {
  public:
    CoreTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::CORE, region, position) {}

    CoreTileData& GetData() override { return _data; }

    // Filled, in the electoral collection's order, each time the stage state is read.
    const std::vector<ElectoralTile*>& GetElectoralTiles() const { return _electoral_tiles; }
    void AddElectoralTile(ElectoralTile* tile) { _electoral_tiles.push_back(tile); }
    void ClearElectoralTiles() { _electoral_tiles.clear(); }

  private:
    CoreTileData _data;
    std::vector<ElectoralTile*> _electoral_tiles;
};

}  // namespace vb
