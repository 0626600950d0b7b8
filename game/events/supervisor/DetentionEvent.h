#pragma once

namespace vb {

class PlayerSessionDataManager;

// A stop on the supervisor's square: detained for the next two turns.
class DetentionEvent {
  public:
    static void Detention(PlayerSessionDataManager& player);
};

}  // namespace vb
