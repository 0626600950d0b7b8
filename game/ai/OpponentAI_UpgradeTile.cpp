/*
 * Decides which offered square the opponent upgrades and to what level, then presses its way there
 * on the upgrade panel. CheckEnoughMoney reduces the offers to one (square index, level) pair per
 * affordable square, Find_Most_Valuable_Upgrade_Tile picks one of those pairs, and
 * SwitchToTileAndUpgrade starts a routine that pages to the square and presses the level. The
 * presses go out as events, so they reach the UI controller only after Setup_UI_Listeners has run
 * with setup true.
 */
#include "game/ai/OpponentAI_UpgradeTile.h"

#include <cstddef>

#include "game/ai/OpponentAI_UICtrl.h"
#include "game/board/ElectoralTile.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

OpponentAI_UpgradeTile::OpponentAI_UpgradeTile(Scheduler& scheduler, PlayerSessionDataManager& pm,
                                               int upgradeMoneyThreshold)
    : OpponentAI_SimpleOptions(scheduler, pm), upgradeMoneyThreshold(upgradeMoneyThreshold) {}

OpponentAI_UpgradeTile::~OpponentAI_UpgradeTile() = default;

void OpponentAI_UpgradeTile::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    // The listeners hold UICtrl by reference, so it must outlive the subscriptions kept here.
    if (setup) {
        KeepUIListener(
            Decide_Upgrade_Event.Subscribe([&UICtrl](int level) { UICtrl.Decide_Upgrade(level); }));
        KeepUIListener(Click_Next_Prev_Btn_Event.Subscribe(
            [&UICtrl](int step) { UICtrl.Click_SelectUpgradeTilePanel_Next_Prev_Btn(step); }));
    }
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

int OpponentAI_UpgradeTile::CheckEnoughMoney(std::vector<LevelPair>& highest_upgrade_levels,
                                             const InfoList& tiles_info) const {
    highest_upgrade_levels.clear();
    for (std::size_t i = 0; i < tiles_info.size(); ++i) {
        const int highest = HighestUpgradeLevel(tiles_info[i]);
        // The pair keeps the position in tiles_info, not in the filtered list, because the same
        // number later indexes tiles.
        if (highest != -1) highest_upgrade_levels.emplace_back(static_cast<int>(i), highest);
    }
    return static_cast<int>(highest_upgrade_levels.size());
}

int OpponentAI_UpgradeTile::HighestUpgradeLevel(
    const std::vector<LevelUpgradeInfo>& tiles_info) const {
    int result = -1;
    for (std::size_t k = 0; k < tiles_info.size(); ++k) {
        const LevelUpgradeInfo& info = tiles_info[k];
        // An unavailable level is skipped without ending the search, so a higher affordable one
        // can still win. Entry k stands for level k + 1.
        if (info.available != LevelUpgradeInfo::kAffordable) continue;
        const int level = static_cast<int>(k) + 1;
        // The threshold is what must remain after paying: with 1000 in hand and a threshold of
        // 300, a price of 700 passes and 701 stops the search. Each price is held against the
        // whole sum, not added to those of lower levels.
        if (PM.Money() - info.discount_money < upgradeMoneyThreshold) {
            // Levels are bought in order: a dearer step blocks every one above it.
            Log::Infof("lvl{0}:{1}|not enough", level, info.available);
            break;
        }
        result = level;
    }
    return result;
}

OpponentAI_UpgradeTile::LevelPair OpponentAI_UpgradeTile::Find_Most_Valuable_Upgrade_Tile(
    const std::vector<LevelPair>& highest_upgrade_levels, const TileList& tiles,
    const InfoList&) const {
    // A single candidate is returned without asking Choose; an empty list gives {-1, -1}, which
    // callers must not use as an index.
    if (highest_upgrade_levels.size() == 1) return highest_upgrade_levels.front();
    if (highest_upgrade_levels.empty()) return {-1, -1};
    float best = -100.0f;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < highest_upgrade_levels.size(); ++i) {
        const auto [idx, level] = highest_upgrade_levels[i];
        const ElectoralTile* tile =
            idx < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(idx)] : nullptr;
        // A pair without a tile cannot become the best, but it stays in the list, so chosen and
        // pick count the same options.
        if (tile == nullptr) continue;
        const auto earn = static_cast<float>(tile->GetUpgradeEarnPop(level));
        if (earn > best) {
            best = earn;
            chosen = i;
        }
    }
    // The best earner is only the rules' suggestion; the answer indexes the list directly and so
    // must lie between 0 and its size minus 1.
    const int pick =
        Choose(OpponentChoices::Decision::UpgradeSquare,
               static_cast<int>(highest_upgrade_levels.size()), static_cast<int>(chosen));
    return highest_upgrade_levels[static_cast<std::size_t>(pick)];
}

void OpponentAI_UpgradeTile::SwitchToTileAndUpgrade(int tile_idx, int level, int total_tile_num) {
    // The panel's arrows wrap round: past the middle, going back is shorter.
    if (total_tile_num / 2 < tile_idx) {
        // With 8 squares and index 6, 4 < 6 holds, so 8 - 6 = 2 presses back: 0, 7, 6.
        handles().Start(StepAndUpgrade(total_tile_num - tile_idx, -1, level));
    } else {
        // The exact middle goes forward: index 4 of 8 takes 4 presses.
        handles().Start(StepAndUpgrade(tile_idx, 1, level));
    }
}

Routine OpponentAI_UpgradeTile::StepAndUpgrade(int steps, int step, int level) {
    for (int i = 0; i < steps; ++i) {
        Click_Next_Prev_Btn_Event.Invoke(step);
        // The wait also follows the last press, so the level is pressed one delay after the square
        // is reached; with no steps it is pressed without waiting.
        co_await WaitSeconds{kStepDelay};
    }
    Decide_Upgrade(level);
}

}  // namespace vb
