#pragma once

#include "game/events/destiny/DestinyAskListener.h"
#include "game/tutorial/TutorialActivity_Destiny.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

// The destiny lesson, on the destiny message or a destiny result, whichever comes first.
class TutorialAgent_Destiny : public TutorialAgent, public DestinyAskListener {
  public:
    explicit TutorialAgent_Destiny(TutorialManager& manager);

    TutorialActivity_Destiny destinyActivity;

    void SetupListeners(DestinyTileEventHandler* handler, bool setup) override;
    void AskAcceptDestiny(DestinyTileEventHandler* eh, const DestinyBaseEvent& event) override;
    void GetDestinyResult(DestinyTileEventHandler* eh, const std::string& eventTitle,
                          const DestinyResult& result) override;

  private:
    void Teach();

    bool armed_ = false;
};

}  // namespace vb
