/*
 * Declares an agent that holds its four lessons by value and starts them from headquarters
 * callbacks. SetupListeners has to run before the callbacks, because the flags start out false and
 * a callback without its flag does nothing. The two upgrade callbacks also depend on the route
 * lesson, whose activity they wait for.
 */
#pragma once

#include "game/events/hq/HeadquarterAskListener.h"
#include "game/tutorial/TutorialActivity_Gen_Upgrade.h"
#include "game/tutorial/TutorialActivity_HQ_InformUpgradeTile.h"
#include "game/tutorial/TutorialActivity_HQ_RouteComplete.h"
#include "game/tutorial/TutorialActivity_HQ_UpgradeAbility.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

// The headquarters' lessons: the completed route, then the two upgrade selections, each
// after the route lesson when that one is on screen.
class TutorialAgent_HQ : public TutorialAgent, public HeadquarterAskListener {
  public:
    explicit TutorialAgent_HQ(TutorialManager& manager);

    TutorialActivity_HQ_RouteComplete routeCompleteActivity;
    TutorialActivity_Gen_Upgrade General_upgrade_tileActivity;
    TutorialActivity_HQ_InformUpgradeTile informUpgradeTileActivity;
    TutorialActivity_HQ_UpgradeAbility upgradeAbilityActivity;

    void SetupListeners(HeadquarterEventHandler* handler, bool setup) override;
    void RouteComplete(HeadquarterEventHandler* eh, int subsidy) override;
    void SelectUpgradeTile(HeadquarterEventHandler* eh, const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& infos) override;
    void SelectUpgradeAbility(HeadquarterEventHandler* eh) override;

  private:
    // Each is true from a setup that finds its lesson unrecorded until that lesson's callback
    // comes, or until the next setup sets it anew.
    bool route_ = false, ability_ = false, tile_ = false;
};

}  // namespace vb
