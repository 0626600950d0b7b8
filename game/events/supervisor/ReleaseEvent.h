#pragma once

namespace vb {

class PlayerSessionDataManager;

// The end of a detention.
class ReleaseEvent {
  public:
    static void Release(PlayerSessionDataManager& player);
};

}  // namespace vb
