#pragma once

namespace vb {

class CoreTile;
class PlayerSessionDataManager;

// A visited core marks its region on the candidate's campaign route.
class RecordRouteEvent {
  public:
    static void RecordRoute(PlayerSessionDataManager& P, const CoreTile& tile);
};

}  // namespace vb
