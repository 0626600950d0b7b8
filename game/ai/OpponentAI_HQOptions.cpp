/*
 * Takes the route subsidy with a plain confirm, and answers the upgrade question in two stages:
 * CheckEnoughMoney fills the affordable levels, then Find_Most_Valuable_Upgrade_Tile picks a
 * square and level from them.
 */
#include "game/ai/OpponentAI_HQOptions.h"

namespace vb {

OpponentAI_HQOptions::OpponentAI_HQOptions(Scheduler& scheduler, PlayerSessionDataManager& pm,
                                           OpponentAI_UpgradeTile& upgradeTile)
    : OpponentAI_SimpleOptions(scheduler, pm), upgradeTile(upgradeTile) {}

OpponentAI_HQOptions::~OpponentAI_HQOptions() = default;

void OpponentAI_HQOptions::Confirm_RouteComplete(HeadquarterEventHandler*, int) {
    InvokeConfirmEvent();
}

void OpponentAI_HQOptions::SelectUpgradeTile(
    HeadquarterEventHandler*, const std::vector<ElectoralTile*>& tiles,
    const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) {
    // The early return means the search below runs only when the count is not zero.
    if (upgradeTile.CheckEnoughMoney(highest_upgrade_levels, tiles_info) == 0) {
        InvokeCancelEvent();
        return;
    }
    const auto [idx, level] =
        upgradeTile.Find_Most_Valuable_Upgrade_Tile(highest_upgrade_levels, tiles, tiles_info);
    upgradeTile.SwitchToTileAndUpgrade(idx, level, static_cast<int>(tiles.size()));
}

}  // namespace vb
