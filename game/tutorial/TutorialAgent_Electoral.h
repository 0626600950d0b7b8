#pragma once

#include "game/events/electoral/ElectoralTileAskListener.h"
#include "game/tutorial/TutorialActivity_Ele_Grab.h"
#include "game/tutorial/TutorialActivity_Ele_Occupy.h"
#include "game/tutorial/TutorialActivity_Ele_Trespass.h"
#include "game/tutorial/TutorialActivity_Ele_Upgrade.h"
#include "game/tutorial/TutorialActivity_Gen_Upgrade.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

// The vote banks' lessons: occupy, grab, the toll and the upgrade of an own square.
class TutorialAgent_Electoral : public TutorialAgent, public ElectoralTileAskListener {
  public:
    explicit TutorialAgent_Electoral(TutorialManager& manager);

    TutorialActivity_Ele_Occupy occupyActivity;
    TutorialActivity_Ele_Trespass trespassActivity;
    TutorialActivity_Ele_Upgrade informUpgradeActivity;
    TutorialActivity_Gen_Upgrade General_upgradeActivity;
    TutorialActivity_Ele_Grab grabActivity;
    // (handler, square, money, popularity): the relays of an occupy and a grab ask.
    Event<ElectoralTileEventHandler*, ElectoralTile*, int, int> OnAskGrabEvent;
    Event<ElectoralTileEventHandler*, ElectoralTile*, int, int> OnAskOccupyEvent;

    void SetupListeners(ElectoralTileEventHandler* handler, bool setup) override;
    void Ask_Occupy_Grab(ElectoralTileEventHandler* eh, ElectoralTile* tile, int money, int pop,
                         bool occupy) override;
    void AskUpgrade(ElectoralTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                    const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    void Confirm_Trespass(ElectoralTileEventHandler* eh, int money, int pop) override;

  private:
    // The lessons this square's event may still teach.
    bool occupy_ = false, grab_ = false, upgrade_ = false, trespass_ = false;
};

}  // namespace vb
