#pragma once

#include <vector>

#include "game/board/CoreTileData.h"
#include "game/board/Tile.h"

namespace vb {

class ElectoralTile;
class StageData;

// The district core of a region; knows the electoral squares of its region.
class CoreTile : public Tile {
  public:
    CoreTile(std::string name, Region region, TilePosition position, CoreTileData data = {})
        : Tile(std::move(name), TileType::CORE, region, position), _data(std::move(data)) {}

    CoreTileData& GetData() override { return _data; }
    const CoreTileData& Data() const { return _data; }

    // Filled, in the electoral collection's order, each time the stage state is read.
    const std::vector<ElectoralTile*>& GetRegionElectoralTiles() const {
        return _region_electoral_tiles;
    }
    // The square at idx of the region's list; none (logged) outside it.
    ElectoralTile* GetRegionElectoralTile(int idx) const;
    void AddRegionElectoralTile(ElectoralTile* tile) { _region_electoral_tiles.push_back(tile); }
    void ClearRegionElectoralTiles() { _region_electoral_tiles.clear(); }
    // Gives every square of the region the region's popularity per money, which no save
    // keeps. A region the stage lacks is logged by the lookup and changes nothing.
    void SetupRegionElectoralTiles_CP(const StageData& stage);

  private:
    CoreTileData _data;
    std::vector<ElectoralTile*> _region_electoral_tiles;
};

}  // namespace vb
