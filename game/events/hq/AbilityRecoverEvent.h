#pragma once

#include "platform/events/Event.h"

namespace vb {

class PlayerSessionDataManager;

// A completed route makes every ability ready again.
class AbilityRecoverEvent {
  public:
    // Raised after every recovery.
    Event<> OnAbilityRecoverEvent;

    // Every remaining cool-down of P to 0.
    void AbilityRecover(PlayerSessionDataManager& P);
};

}  // namespace vb
