#pragma once

namespace vb {

class DragonValleyTile;
class PlayerSessionDataManager;

// A crystal picked up (a candidate carries at most 9; the crystal goes from the square anyway).
class GetCrystalEvent {
  public:
    static void GetCrystal(PlayerSessionDataManager& player, DragonValleyTile& tile);
};

}  // namespace vb
