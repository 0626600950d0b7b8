#pragma once

#include "game/events/electoral/TileOffer.h"

namespace vb {

class ElectoralTile;
class PlayerSessionDataManager;

// Taking a free square. Raises ElectoralTileNotifications::OnOccuptTileEvent.
class OccupyTileEvent {
  public:
    // The price after P's occupy discount (truncated) and the square's popularity; P may
    // occupy only with strictly more money than the price.
    static TileOffer CheckCanOccupy(const PlayerSessionDataManager& P, const ElectoralTile& tile);
    // Also used by a starting skill, at a price and popularity of 0.
    static void Occupy(PlayerSessionDataManager& owner, ElectoralTile& tile, int cost_money,
                       int pop);
};

}  // namespace vb
