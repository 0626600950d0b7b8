/*
 * Derives a square's prices from its level values in a chain: level value, then toll money, then
 * toll popularity through the region's ratio. DefaultSetup fills the level table that AddLevel and
 * the price queries read, so it or a loaded record must come first.
 */
#include "game/board/ElectoralTile.h"

#include "platform/log/Log.h"
#include "platform/numbers/Numbers.h"

namespace vb {

ElectoralTile::ElectoralTile(std::string name, Region region, TilePosition position,
                             ElectoralTileData data)
    : Tile(std::move(name), TileType::GENERAL_ELECTORAL, region, position), _data(data) {}

void ElectoralTile::DefaultSetup(float region_cp) {
    const int base = _data.Initial_Required_money();
    _data.SetLevelMoneyValue(0, base);
    // A base of 100 gives the levels 100, 150, 400, 650 and 1000.
    for (int k = 1; k < ElectoralTileData::kLevels; ++k)
        _data.SetLevelMoneyValue(k, RoundToInt(_level_multiplier[k - 1] * base));
    _money_pop_CP = region_cp;
    _data.SetCost_money(base);
    _data.SetCost_Popularity(RoundToInt(_money_pop_CP * base));
    // Keeps the unowned price in popularity, which GetGrabPop still needs after AddLevel has
    // overwritten the cost.
    _data.SetInitial_popularity(_data.Cost_Popularity());
    _data.SetOwner(-1);
    _data.SetIs_stronghold(false);
}

void ElectoralTile::SetOwner(int player, bool grabMode) {
    _data.SetOwner(player);
    // A grab skips this, so the square keeps its level and toll.
    if (!grabMode) AddLevel(0);
    OnSetOwnerEvent.Invoke(GetRegion(), player);
}

void ElectoralTile::AddLevel(int lvl) {
    if (lvl < 0 || lvl > kMaxLevel) {
        Log::Errorf("{0} has no level {1}", name(), lvl);
        return;
    }
    _data.SetLevel(lvl);
    _data.SetMoneyValue(_data.Level_money_value(lvl));
    // With value 100 and a region ratio of 0.5, the toll is 40 money and 20 popularity.
    _data.SetCost_money(MulRound(_data.MoneyValue(), _value_cost_ratio));
    _data.SetCost_Popularity(MulRound(_data.Cost_money(), _money_pop_CP));
}

void ElectoralTile::SetStronghold() {
    _data.SetIs_stronghold(true);
    OnSetStrongholdEvent.Invoke();
}

int ElectoralTile::GetUpgradeEarnPop() const {
    // Integer division drops the remainder: 20 gives 6, where the overload below rounds 6.67 to 7.
    return _data.Cost_Popularity() / 3;
}

int ElectoralTile::GetUpgradeEarnPop(int lvl) const {
    const float value = static_cast<float>(_data.Level_money_value(lvl));
    return RoundToInt(_value_cost_ratio * value * _money_pop_CP / 3.0f);
}

int ElectoralTile::GetGrabPop() const {
    return MulRound(_data.Initial_popularity(), _grab_pop_multiplier);
}

int ElectoralTile::GetRequiredMoney(int lvl) const {
    // The current level itself is allowed and costs 0.
    if (lvl > kMaxLevel || lvl < GetLevel()) return -1;
    return _data.Level_money_value(lvl) - _data.Level_money_value(GetLevel());
}

}  // namespace vb
