#pragma once

#include <vector>

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/ai/OpponentAI_UpgradeTile.h"
#include "game/events/hq/HeadquarterAskListener.h"

namespace vb {

// The opponent at the headquarters: it takes the route subsidy and upgrades the own square
// whose upgrade earns the most popularity, if any is affordable.
class OpponentAI_HQOptions : public OpponentAI_SimpleOptions, public HeadquarterAskListener {
  public:
    OpponentAI_HQOptions(Scheduler& scheduler, PlayerSessionDataManager& pm,
                         OpponentAI_UpgradeTile& upgradeTile);
    ~OpponentAI_HQOptions() override;

    OpponentAI_UpgradeTile& upgradeTile;
    // Refilled on every use.
    std::vector<OpponentAI_UpgradeTile::LevelPair> highest_upgrade_levels;

    void RouteComplete(HeadquarterEventHandler* eventHandler, int subsidy) override {
        Confirm_RouteComplete(eventHandler, subsidy);
    }
    void Confirm_RouteComplete(HeadquarterEventHandler* eventHandler, int subsidy);
    void SelectUpgradeTile(HeadquarterEventHandler* eventHandler,
                           const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& tiles_info) override;
};

}  // namespace vb
