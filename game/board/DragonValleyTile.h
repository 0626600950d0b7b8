#pragma once

#include "game/board/DragonValleyTileData.h"
#include "game/board/Tile.h"

namespace vb {

// A dragon-valley square: holds a crystal, a monster or nothing.
class DragonValleyTile : public Tile {
  public:
    DragonValleyTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::DRAGONVALLEY, region, position) {}

    DragonValleyTileData& GetData() override { return _data; }
    DragonValleyTileData& Data() { return _data; }
    void SetData(const DragonValleyTileData& data) { _data = data; }

    DVStatus GetThisStatus() const { return _data.ThisStatus(); }
    void SetThisStatus(DVStatus status) { _data.SetThisStatus(status); }

  private:
    DragonValleyTileData _data;
};

}  // namespace vb
