/*
 * Decides at a vote bank whether to take a square, which level to buy and when to acknowledge a
 * toll. Each question ends in a confirm, a cancel or an upgrade passed to the shared upgradeTile.
 * The rules' answer is worked out first and handed to Choose as the default, so a look-ahead can
 * replace it.
 */
#include "game/ai/OpponentAI_ElectoralOptions.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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
    // The money left must be strictly above the threshold: with 1500 in hand, a cost of 1000 and a
    // threshold of 500, exactly 500 stays and the rules decline. Occupying and grabbing are judged
    // alike.
    const bool occ = PM.Money() - cost_money > occupyMoneyThreshold;
    Decide_Occupy_Grab(Choose(OpponentChoices::Decision::OccupyGrab, 2, occ ? 1 : 0) == 1);
}

void OpponentAI_ElectoralOptions::AskUpgrade(
    ElectoralTileEventHandler*, const std::vector<ElectoralTile*>&,
    const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) {
    std::vector<OpponentAI_UpgradeTile::LevelPair> levels;
    const int count = upgradeTile.CheckEnoughMoney(levels, tiles_info);
    Log::Infof("numberOfTiles{0}", count);
    // The panel already shows this one square. The rules buy its highest level that keeps
    // their money above the threshold, or none; a look-ahead weighs every level the money
    // pays for, or none.
    const int rules = count > 0 ? levels.front().second : 0;
    // Entry 0 stands for buying nothing, so declining is on offer in every case.
    std::vector<int> offered{0};
    if (choices != nullptr && !tiles_info.empty()) {
        // Levels count from 1 but the info from 0, hence k + 1: if the first two entries are
        // affordable and the third is not, offered becomes 0, 1, 2.
        for (std::size_t k = 0; k < tiles_info.front().size(); ++k)
            if (tiles_info.front()[k].available == LevelUpgradeInfo::kAffordable)
                offered.push_back(static_cast<int>(k) + 1);
    } else if (rules > 0) {
        offered.push_back(rules);
    }
    const int size = static_cast<int>(offered.size());
    // Choose works with positions, not levels: when the rules want level 2 and offered is 0, 2,
    // the default is position 1.
    const auto normal =
        static_cast<int>(std::find(offered.begin(), offered.end(), rules) - offered.begin());
    // With nothing but 0 on offer there is no decision to make, so Choose is not asked and the
    // panel is cancelled below.
    const int level = size > 1 ? offered[static_cast<std::size_t>(
                                     Choose(OpponentChoices::Decision::Upgrade, size, normal))]
                               : 0;
    if (level > 0) {
        upgradeTile.Decide_Upgrade(level);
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
