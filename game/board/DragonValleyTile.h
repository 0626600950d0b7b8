#pragma once

#include "game/board/DragonValleyTileData.h"
#include "game/board/Tile.h"
#include "game/board/TileFigure.h"

namespace vb {

// A dragon-valley square: holds a crystal, a monster or nothing.
class DragonValleyTile : public Tile {
  public:
    DragonValleyTile(std::string name, Region region, TilePosition position)
        : Tile(std::move(name), TileType::DRAGONVALLEY, region, position) {}

    // The figures of what the square holds.
    TileFigure CrystalObj;
    TileFigure MonsterObj;

    DragonValleyTileData& GetData() override { return _data; }
    DragonValleyTileData& Data() { return _data; }
    void SetData(const DragonValleyTileData& data) { _data = data; }

    DVStatus GetThisStatus() const { return _data.ThisStatus(); }
    void SetThisStatus(DVStatus status) { _data.SetThisStatus(status); }

  private:
    DragonValleyTileData _data;
};

}  // namespace vb
