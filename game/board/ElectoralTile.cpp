#include "game/board/ElectoralTile.h"

#include "platform/numbers/Numbers.h"

namespace vb {

ElectoralTile::ElectoralTile(std::string name, Region region, TilePosition position,
                             ElectoralTileData data)
    : Tile(std::move(name), TileType::GENERAL_ELECTORAL, region, position), _data(data) {}

void ElectoralTile::DefaultSetup(float region_cp) {
    const int base = _data.Initial_Required_money();
    _data.SetLevelMoneyValue(0, base);
    for (int k = 1; k < ElectoralTileData::kLevels; ++k)
        _data.SetLevelMoneyValue(k, RoundToInt(_level_multiplier[k - 1] * base));
    _money_pop_CP = region_cp;
    _data.SetCost_money(base);
    _data.SetCost_Popularity(RoundToInt(_money_pop_CP * base));
    _data.SetInitial_popularity(_data.Cost_Popularity());
    _data.SetOwner(-1);
    _data.SetIs_stronghold(false);
}

}  // namespace vb
