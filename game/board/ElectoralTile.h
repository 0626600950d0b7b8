#pragma once

#include <array>

#include "game/board/ElectoralTileData.h"
#include "game/board/Tile.h"
#include "platform/events/Event.h"

namespace vb {

// A vote bank. Its state record is what the stage saves for it; the ratios below are the
// square's own and are not saved.
class ElectoralTile : public Tile {
  public:
    static constexpr int kMaxLevel = ElectoralTileData::kLevels - 1;

    ElectoralTile(std::string name, Region region, TilePosition position, ElectoralTileData data);

    ElectoralTileData& GetData() override { return _data; }
    ElectoralTileData& Data() { return _data; }
    const ElectoralTileData& Data() const { return _data; }
    // Takes the stored fields of a loaded record; listeners on this square's record stay.
    void SetData(const ElectoralTileData& data) { _data = data; }

    // A new stage: level values from the base price, prices from the region's ratio, no owner.
    void DefaultSetup(float region_cp);
    void SetMoneyPopCP(float cp) { _money_pop_CP = cp; }
    float MoneyPopCP() const { return _money_pop_CP; }
    float ValueCostRatio() const { return _value_cost_ratio; }
    float GrabPopMultiplier() const { return _grab_pop_multiplier; }

    int GetCostMoney() const { return _data.Cost_money(); }
    int GetCostPopularity() const { return _data.Cost_Popularity(); }
    int GetOwner() const { return _data.Owner(); }
    int GetLevel() const { return _data.Level(); }
    // The base of the grab price: the square's value at its level.
    int GetGrabMoney() const { return _data.MoneyValue(); }

    // A new owner; an occupy (not grabMode) starts the square at level 0.
    void SetOwner(int player, bool grabMode);
    // Sets (does not add) the level, with the value and toll of that level. A level outside
    // 0 to 4 is refused with an error line.
    void AddLevel(int lvl);
    void SetStronghold();

    // Popularity an upgrade gains: a third of the toll popularity.
    int GetUpgradeEarnPop() const;
    // The same for level lvl, computed from its value without the intermediate roundings.
    int GetUpgradeEarnPop(int lvl) const;
    int GetGrabPop() const;
    // The value difference from the current level to lvl; -1 above 4 or below the level.
    int GetRequiredMoney(int lvl) const;

    // (region, owner) after every change of owner.
    Event<Region, int> OnSetOwnerEvent;
    Event<> OnSetStrongholdEvent;

  private:
    ElectoralTileData _data;
    float _value_cost_ratio = 0.4f;
    float _grab_pop_multiplier = 1.2f;
    float _money_pop_CP = 0;
    std::array<float, 4> _level_multiplier{1.5f, 4.0f, 6.5f, 10.0f};
};

}  // namespace vb
