#pragma once

namespace vb {

class PlayerSessionDataManager;

// A completed campaign route starts afresh.
class RouteCompleteEvent {
  public:
    // Every region of P's route record back to not visited.
    static void RouteComplete(PlayerSessionDataManager& P);
};

}  // namespace vb
