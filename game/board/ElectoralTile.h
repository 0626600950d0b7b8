#pragma once

#include <array>

#include "game/board/ElectoralTileData.h"
#include "game/board/Tile.h"

namespace vb {

// A vote bank. Its state record is what the stage saves for it.
class ElectoralTile : public Tile {
  public:
    ElectoralTile(std::string name, Region region, TilePosition position, ElectoralTileData data);

    ElectoralTileData& GetData() override { return _data; }
    ElectoralTileData& Data() { return _data; }
    // Takes the stored fields of a loaded record; listeners on this square's record stay.
    void SetData(const ElectoralTileData& data) { _data = data; }

    // A new stage: level values from the base price, prices from the region's ratio, no owner.
    void DefaultSetup(float region_cp);
    void SetMoneyPopCP(float cp) { _money_pop_CP = cp; }
    float MoneyPopCP() const { return _money_pop_CP; }

  private:
    ElectoralTileData _data;
    float _money_pop_CP = 0;
    std::array<float, 4> _level_multiplier{1.5f, 4.0f, 6.5f, 10.0f};
};

}  // namespace vb
