#pragma once

#include "game/events/supervisor/Supervisor.h"

namespace vb {

class SupervisorEventHandler;

// Answers the asks of a supervisor square beside the stage screen: the opponent's decisions
// on its turns. There is no tutorial for this square kind.
class SupervisorAskListener {
  public:
    virtual ~SupervisorAskListener() = default;

    virtual void SupervisorEventOptions(SupervisorEventHandler*, Supervisor::Feature) {}
};

}  // namespace vb
