#pragma once

#include <vector>

#include "game/board/TileData.h"
#include "platform/events/Event.h"
#include "platform/json/Range.h"

namespace vb {

// State of one electoral square, saved with the stage. A copy takes the stored fields only:
// listeners belong to the record they were added to.
class ElectoralTileData : public TileData {
  public:
    static constexpr int kLevels = 5;

    ElectoralTileData() = default;
    // The scene's values of a square: whether it is a broker, and its base price.
    ElectoralTileData(bool is_broker, int initial_required_money) {
        f_._is_broker = is_broker;
        f_._initial_required_money = initial_required_money;
    }
    ElectoralTileData(const ElectoralTileData& other) : f_(other.f_) {}
    ElectoralTileData& operator=(const ElectoralTileData& other) {
        f_ = other.f_;
        return *this;
    }
    bool operator==(const ElectoralTileData& other) const { return f_ == other.f_; }

    template <class V>
    void Visit(V& v) {
        v("_is_broker", f_._is_broker);
        v("_cost_money", f_._cost_money);
        v("_cost_popularity", f_._cost_popularity);
        v("_money_value", f_._money_value);
        v("_level", f_._level, Range{0, kLevels - 1});
        v("_initial_popularity", f_._initial_popularity);
        v("_initial_required_money", f_._initial_required_money);
        v("_level_money_value", f_._level_money_value);
        v("_owner", f_._owner, Range{-1, 1});
        v("_is_stronghold", f_._is_stronghold);
    }

    bool Is_Broker() const { return f_._is_broker; }
    int Cost_money() const { return f_._cost_money; }
    void SetCost_money(int money);
    int Cost_Popularity() const { return f_._cost_popularity; }
    void SetCost_Popularity(int popularity);
    int MoneyValue() const { return f_._money_value; }
    void SetMoneyValue(int value) { f_._money_value = value; }
    int Level() const { return f_._level; }
    void SetLevel(int level);
    int Initial_popularity() const { return f_._initial_popularity; }
    void SetInitial_popularity(int popularity) { f_._initial_popularity = popularity; }
    int Initial_Required_money() const { return f_._initial_required_money; }
    void SetInitial_Required_money(int money) { f_._initial_required_money = money; }
    int Owner() const { return f_._owner; }
    void SetOwner(int owner);
    bool Is_stronghold() const { return f_._is_stronghold; }
    void SetIs_stronghold(bool stronghold) { f_._is_stronghold = stronghold; }

    // The value at level idx; 0 outside 0 to 4.
    int Level_money_value(int idx) const;
    // Ignores an idx outside 0 to 4.
    void SetLevelMoneyValue(int idx, int value);
    // A stored list has exactly one value per level.
    bool HasAllLevelValues() const { return f_._level_money_value.size() == kLevels; }

    Event<> OnCostMoneyChanged;
    Event<> OnPopularityChanged;
    Event<> OnLevelChanged;
    Event<> OnOwnerChanged;

  private:
    struct Fields {
        bool _is_broker = false;
        int _cost_money = 0;
        int _cost_popularity = 0;
        int _money_value = 0;
        int _level = 0;
        int _initial_popularity = 0;
        int _initial_required_money = 0;
        std::vector<int> _level_money_value = std::vector<int>(kLevels, 0);
        int _owner = -1;
        bool _is_stronghold = false;

        bool operator==(const Fields&) const = default;
    };

    Fields f_;
};

}  // namespace vb
