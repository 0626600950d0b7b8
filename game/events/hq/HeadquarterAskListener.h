#pragma once

#include <vector>

#include "game/events/electoral/LevelUpgradeInfo.h"

namespace vb {

class ElectoralTile;
class HeadquarterEventHandler;

// Answers the asks of the headquarters beside the stage screen: the opponent's decisions
// on its turns, a tutorial agent on the user's. Each answer it does not give is ignored.
class HeadquarterAskListener {
  public:
    virtual ~HeadquarterAskListener() = default;

    // The square's event starts (true) or ends (false) with this listener attached.
    virtual void SetupListeners(HeadquarterEventHandler*, bool /*setup*/) {}

    virtual void RouteComplete(HeadquarterEventHandler*, int /*subsidy*/) {}
    virtual void SelectUpgradeTile(HeadquarterEventHandler*, const std::vector<ElectoralTile*>&,
                                   const std::vector<std::vector<LevelUpgradeInfo>>&) {}
    virtual void SelectUpgradeAbility(HeadquarterEventHandler*) {}
};

}  // namespace vb
