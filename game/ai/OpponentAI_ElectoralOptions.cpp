#include "game/ai/OpponentAI_ElectoralOptions.h"

#include "game/ai/OpponentAI_UpgradeTile.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

OpponentAI_ElectoralOptions::OpponentAI_ElectoralOptions(Scheduler& scheduler,
                                                         PlayerSessionDataManager& pm,
                                                         OpponentAI_UpgradeTile& upgradeTile,
                                                         int occupyMoneyThreshold)
    : OpponentAI_SimpleOptions(scheduler, pm),
      upgradeTile(upgradeTile),
      occupyMoneyThreshold(occupyMoneyThreshold) {}

OpponentAI_ElectoralOptions::~OpponentAI_ElectoralOptions() = default;

void OpponentAI_ElectoralOptions::Ask_Occupy_Grab(ElectoralTileEventHandler*, ElectoralTile*,
                                                  int cost_money, int, bool) {
    const bool occ = PM.Money() - cost_money > occupyMoneyThreshold;
    Decide_Occupy_Grab(Choose(OpponentChoices::Decision::OccupyGrab, 2, occ ? 1 : 0) == 1);
}

void OpponentAI_ElectoralOptions::AskUpgrade(
    ElectoralTileEventHandler*, const std::vector<ElectoralTile*>&,
    const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) {
    std::vector<OpponentAI_UpgradeTile::LevelPair> levels;
    const int count = upgradeTile.CheckEnoughMoney(levels, tiles_info);
    Log::Infof("numberOfTiles{0}", count);
    // The panel already shows this one square; the choice is that level or none.
    const bool upgrade = count > 0 && levels.front().second > 0;
    if (upgrade && Choose(OpponentChoices::Decision::Upgrade, 2, 1) == 1) {
        upgradeTile.Decide_Upgrade(levels.front().second);
    } else {
        InvokeCancelEvent();
    }
}

void OpponentAI_ElectoralOptions::Confirm_Trespass(ElectoralTileEventHandler*, int, int) {
    InvokeConfirmEvent();
}

void OpponentAI_ElectoralOptions::Decide_Occupy_Grab(bool occ) {
    if (occ) {
        InvokeConfirmEvent();
    } else {
        InvokeCancelEvent();
    }
}

}  // namespace vb
