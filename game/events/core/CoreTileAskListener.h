#pragma once

#include <string>
#include <vector>

#include "game/events/core/AllianceStatus.h"
#include "game/events/electoral/LevelUpgradeInfo.h"
#include "game/stage/PlayerSessionData.h"

namespace vb {

class ChamberOfCommerce_EventHandler;
class CoreTileEventHandler;
class ElectoralTile;
class Guild_EventHandler;
struct AllyBaseData;

// Answers the asks of a district core beside the stage screen: the opponent's decisions on
// its turns, a tutorial agent on the user's. Each answer it does not give is ignored.
class CoreTileAskListener {
  public:
    virtual ~CoreTileAskListener() = default;

    // The square's event starts (true) or ends (false) with this listener attached.
    virtual void SetupListeners(CoreTileEventHandler*, bool /*setup*/) {}

    virtual void Confirm_RouteRecord(CoreTileEventHandler*, const std::string& /*coreName*/,
                                     int /*subsidy*/) {}
    virtual void StayAtCoreTile(CoreTileEventHandler*, bool /*canUpgrade*/, const AllyBaseData*,
                                AllianceStatus) {}
    virtual void SelectUpgradeTile(CoreTileEventHandler*, const std::vector<ElectoralTile*>&,
                                   const std::vector<std::vector<LevelUpgradeInfo>>&) {}
    virtual void Form_Break_Alliance(CoreTileEventHandler*, const AllyBaseData*, AllianceStatus) {}
    virtual void SellCrytsal(ChamberOfCommerce_EventHandler*, int /*num*/, int /*money*/) {}
    virtual void EvaluateMonsterRecord(Guild_EventHandler*, PlayerSessionData::MonsterRecord,
                                       int /*pop*/) {}
};

}  // namespace vb
