#pragma once

#include "game/events/EventHandler.h"

namespace vb {

// A square with no rules yet: its event only ends, on the next frame.
class PassThroughEventHandler : public EventHandler {
  public:
    void DoEvent(StageManager*, PlayerSessionDataManager*, PlayerSessionDataManager*,
                 const std::vector<std::string>*) override {
        EndEventAfterDelay();
    }
    void SetupOpponentAIListeners(bool) override {}
    void SetupTutorialListeners(bool) override {}
};

}  // namespace vb
