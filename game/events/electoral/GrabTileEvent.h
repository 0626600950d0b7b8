#pragma once

#include "game/events/electoral/TileOffer.h"

namespace vb {

class ElectoralTile;
class PlayerSessionDataManager;

// Buying the other candidate's square away. Raises
// ElectoralTileNotifications::OnGrabTileEvent.
class GrabTileEvent {
  public:
    // P may grab only with strictly more money than the price, and never a stronghold.
    static TileOffer CheckCanGrab(const PlayerSessionDataManager& P,
                                  const PlayerSessionDataManager& O, const ElectoralTile& tile);
    // The former owner O gets the money and keeps its popularity; the square keeps its level.
    static void Grab(PlayerSessionDataManager& P, PlayerSessionDataManager& O, ElectoralTile& tile,
                     int cost_money, int grab_pop);
};

}  // namespace vb
