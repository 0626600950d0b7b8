#pragma once

#include "game/events/supervisor/Supervisor.h"

namespace vb {

// The two dice of a detained candidate: a double frees it, anything else punishes.
class DetermineResultEvent {
  public:
    static Supervisor::Feature DetermineResult(int dice0, int dice1);
};

}  // namespace vb
