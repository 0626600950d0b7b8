#pragma once

#include <utility>
#include <vector>

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/electoral/LevelUpgradeInfo.h"
#include "platform/clock/Routine.h"

namespace vb {

class ElectoralTile;

// The opponent's one piece of real reasoning, shared by the vote banks, the cores and the
// headquarters: which of the offered squares to upgrade and to which level, and the walk
// through the shared upgrade panel to that square.
class OpponentAI_UpgradeTile : public OpponentAI_SimpleOptions {
  public:
    using TileList = std::vector<ElectoralTile*>;
    using InfoList = std::vector<std::vector<LevelUpgradeInfo>>;
    // (square index, highest affordable level).
    using LevelPair = std::pair<int, int>;

    // Between two presses of the panel's paging arrows.
    static constexpr double kStepDelay = 0.25;

    OpponentAI_UpgradeTile(Scheduler& scheduler, PlayerSessionDataManager& pm,
                           int upgradeMoneyThreshold);
    ~OpponentAI_UpgradeTile() override;

    int upgradeMoneyThreshold;
    // The level to press.
    Event<int> Decide_Upgrade_Event;
    // +1 next square, -1 previous.
    Event<int> Click_Next_Prev_Btn_Event;

    // Clears highest_upgrade_levels and lists every square with an affordable level, in
    // order; answers the count.
    int CheckEnoughMoney(std::vector<LevelPair>& highest_upgrade_levels,
                         const InfoList& tiles_info) const;
    // The highest level bought in order before the first available one that is too
    // expensive; -1 when none.
    int HighestUpgradeLevel(const std::vector<LevelUpgradeInfo>& tiles_info) const;
    // The pair whose upgrade earns the most popularity; the earlier one on a tie.
    LevelPair Find_Most_Valuable_Upgrade_Tile(const std::vector<LevelPair>& highest_upgrade_levels,
                                              const TileList& tiles,
                                              const InfoList& tiles_info) const;
    // Pages the panel (opened on square 0, wrapping round) the short way to tile_idx, one
    // press every kStepDelay, then presses level.
    void SwitchToTileAndUpgrade(int tile_idx, int level, int total_tile_num);
    void Decide_Upgrade(int level) { Decide_Upgrade_Event.Invoke(level); }

    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;

  private:
    Routine StepAndUpgrade(int steps, int step, int level);
};

}  // namespace vb
