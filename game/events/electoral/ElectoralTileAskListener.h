#pragma once

#include <vector>

#include "game/events/electoral/LevelUpgradeInfo.h"

namespace vb {

class ElectoralTile;
class ElectoralTileEventHandler;

// Answers the asks of an electoral square beside the stage screen: the opponent's decisions
// on its turns, a tutorial agent on the user's. Each answer it does not give is ignored.
class ElectoralTileAskListener {
  public:
    virtual ~ElectoralTileAskListener() = default;

    // The square's event starts (true) or ends (false) with this listener attached.
    virtual void SetupListeners(ElectoralTileEventHandler*, bool /*setup*/) {}

    virtual void Ask_Occupy_Grab(ElectoralTileEventHandler*, ElectoralTile*, int /*money*/,
                                 int /*pop*/, bool /*occupy*/) {}
    virtual void AskUpgrade(ElectoralTileEventHandler*, const std::vector<ElectoralTile*>&,
                            const std::vector<std::vector<LevelUpgradeInfo>>&) {}
    virtual void Confirm_Trespass(ElectoralTileEventHandler*, int /*money*/, int /*pop*/) {}
};

}  // namespace vb
