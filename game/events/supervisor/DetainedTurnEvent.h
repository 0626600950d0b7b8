#pragma once

namespace vb {

class PlayerSessionDataManager;

// A turn spent detained: the next one rolls for the release.
class DetainedTurnEvent {
  public:
    static void DetainedTurn(PlayerSessionDataManager& player);
};

}  // namespace vb
