/*
 * Stores fields of an electoral record and raises their change events. The value is written first,
 * so listeners read the new one, and the event fires even if nothing changed.
 */
#include "game/board/ElectoralTileData.h"

namespace vb {

void ElectoralTileData::SetCost_money(int money) {
    f_._cost_money = money;
    OnCostMoneyChanged.Invoke();
}

void ElectoralTileData::SetCost_Popularity(int popularity) {
    f_._cost_popularity = popularity;
    OnPopularityChanged.Invoke();
}

void ElectoralTileData::SetLevel(int level) {
    f_._level = level;
    OnLevelChanged.Invoke();
}

void ElectoralTileData::SetOwner(int owner) {
    f_._owner = owner;
    OnOwnerChanged.Invoke();
}

int ElectoralTileData::Level_money_value(int idx) const {
    // Bounded by the list's actual length, not kLevels, so a shorter list yields 0 instead of a
    // read past its end.
    if (idx < 0 || idx >= static_cast<int>(f_._level_money_value.size())) return 0;
    return f_._level_money_value[idx];
}

void ElectoralTileData::SetLevelMoneyValue(int idx, int value) {
    if (idx < 0 || idx >= static_cast<int>(f_._level_money_value.size())) return;
    f_._level_money_value[idx] = value;
}

}  // namespace vb
