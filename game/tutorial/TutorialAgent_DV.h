#pragma once

#include "game/events/dragonvalley/DragonValleyAskListener.h"
#include "game/tutorial/TutorialActivity_DV_EncounterSomething.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

// The dragon valley's lesson, on the first monster or crystal met.
class TutorialAgent_DV : public TutorialAgent, public DragonValleyAskListener {
  public:
    explicit TutorialAgent_DV(TutorialManager& manager);

    TutorialActivity_DV_EncounterSomething encounterSthActivity;

    void SetupListeners(DragonValleyEventHandler* handler, bool setup) override;
    void OnEncounterSomething(DragonValleyEventHandler* eh, DVStatus status) override;

  private:
    bool armed_ = false;
};

}  // namespace vb
