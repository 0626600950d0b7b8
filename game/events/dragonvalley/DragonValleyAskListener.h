#pragma once

#include "game/board/DragonValleyTileData.h"

namespace vb {

class DragonValleyEventHandler;

// Answers the asks of a dragon-valley square beside the stage screen: the opponent's
// decisions on its turns, a tutorial agent on the user's. Each answer it does not give is
// ignored.
class DragonValleyAskListener {
  public:
    virtual ~DragonValleyAskListener() = default;

    // The square's event starts (true) or ends (false) with this listener attached.
    virtual void SetupListeners(DragonValleyEventHandler*, bool /*setup*/) {}

    virtual void OnEncounterSomething(DragonValleyEventHandler*, DVStatus) {}
};

}  // namespace vb
