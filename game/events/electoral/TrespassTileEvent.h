#pragma once

#include <utility>

namespace vb {

class ElectoralTile;
class PlayerSessionDataManager;

// The toll a visitor pays on the other candidate's square.
class TrespassTileEvent {
  public:
    // What P would pay O on the square now, (money, pop), without paying it.
    static std::pair<int, int> Toll(const PlayerSessionDataManager& P,
                                    const PlayerSessionDataManager& O, const ElectoralTile& tile);
    // Charges P and pays O at once, whatever P's money; returns (money, pop) paid.
    static std::pair<int, int> Trespass(PlayerSessionDataManager& P, PlayerSessionDataManager& O,
                                        const ElectoralTile& tile);
};

}  // namespace vb
