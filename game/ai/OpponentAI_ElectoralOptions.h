#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/electoral/ElectoralTileAskListener.h"

namespace vb {

class OpponentAI_UpgradeTile;

// The opponent at a vote bank: it occupies or grabs while enough money stays, upgrades its
// own square as far as it can afford, and acknowledges a toll.
class OpponentAI_ElectoralOptions : public OpponentAI_SimpleOptions,
                                    public ElectoralTileAskListener {
  public:
    OpponentAI_ElectoralOptions(Scheduler& scheduler, PlayerSessionDataManager& pm,
                                OpponentAI_UpgradeTile& upgradeTile, int occupyMoneyThreshold);
    ~OpponentAI_ElectoralOptions() override;

    OpponentAI_UpgradeTile& upgradeTile;
    int occupyMoneyThreshold;

    void Ask_Occupy_Grab(ElectoralTileEventHandler* eh, ElectoralTile* tile, int cost_money,
                         int init_pop, bool occ_or_grab) override;
    void AskUpgrade(ElectoralTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                    const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) override;
    void Confirm_Trespass(ElectoralTileEventHandler* eh, int money, int pop) override;
    // Confirms when occ is true, else cancels.
    void Decide_Occupy_Grab(bool occ);
};

}  // namespace vb
