#pragma once

#include "game/events/core/CoreTileAskListener.h"
#include "game/tutorial/TutorialActivity_Core_Ally.h"
#include "game/tutorial/TutorialActivity_Core_InformAlly.h"
#include "game/tutorial/TutorialActivity_Core_InformUpgrade.h"
#include "game/tutorial/TutorialActivity_Core_RouteRecord.h"
#include "game/tutorial/TutorialActivity_Gen_Upgrade.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

// The district cores' lessons: the route record first, then the upgrade and the ally
// lessons of a stop, each after the route lesson when that one is on screen.
class TutorialAgent_Core : public TutorialAgent, public CoreTileAskListener {
  public:
    explicit TutorialAgent_Core(TutorialManager& manager);

    TutorialActivity_Core_RouteRecord routeRecordActivity;
    TutorialActivity_Gen_Upgrade General_upgradeActivity;
    TutorialActivity_Core_InformUpgrade informUpgradeActivity;
    TutorialActivity_Core_InformAlly informAllyActivity;
    TutorialActivity_Core_Ally allyActivity;

    void SetupListeners(CoreTileEventHandler* handler, bool setup) override;
    void Confirm_RouteRecord(CoreTileEventHandler* eh, const std::string& coreName,
                             int subsidy) override;
    void StayAtCoreTile(CoreTileEventHandler* eh, bool canUpgrade, const AllyBaseData* ally,
                        AllianceStatus status) override;
    void SelectUpgradeTile(CoreTileEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    void Form_Break_Alliance(CoreTileEventHandler* eh, const AllyBaseData* ally,
                             AllianceStatus status) override;

  private:
    // Teaches lesson after the route lesson, then follow unless recorded (none: nothing).
    void AfterRoute(TutorialActivity_Base& lesson, TutorialActivity_Base* follow);
    void TeachUnlessRecorded(TutorialActivity_Base& lesson);

    bool route_ = false, upgrade_ = false, stay_ = false, genUpgrade_ = false, ally_ = false;
};

}  // namespace vb
