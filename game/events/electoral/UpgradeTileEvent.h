#pragma once

#include <vector>

#include "game/events/electoral/LevelUpgradeInfo.h"

namespace vb {

class ElectoralTile;
class PlayerSessionDataManager;

// Raising an own square's level. Raises ElectoralTileNotifications::OnUpgradeTileEvent.
class UpgradeTileEvent {
  public:
    struct Check {
        bool can = false;
        std::vector<LevelUpgradeInfo> infos;
    };

    // Target levels 1 to 4 of tile priced for P, an empty entry for each level reached.
    static std::vector<LevelUpgradeInfo> LevelInfos(const PlayerSessionDataManager& P,
                                                    const ElectoralTile& tile);
    // Whether P can afford at least one level above the current one, with the four infos.
    static Check CheckCanUpgrade(const PlayerSessionDataManager& P, const ElectoralTile& tile);
    // Charges P the discounted value difference (truncated) and gives a third of the new toll
    // popularity. A level that is not above the current one is refused (false, logged).
    static bool Upgrade(PlayerSessionDataManager& P, ElectoralTile& tile, int lvl);
};

}  // namespace vb
