/*
 * Teaches the headquarters lessons from its callbacks, guarded by flags that setup derives from
 * the user's record. The completed route is taught at once. The two upgrade selections are handed
 * to AfterLesson, so they do not cover a route lesson still on screen.
 */
#include "game/tutorial/TutorialAgent_HQ.h"

#include "game/data/StageData.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

// Without a stage, as in the starting-skill scene, the ability lesson is built with 0 points.
TutorialAgent_HQ::TutorialAgent_HQ(TutorialManager& manager)
    : TutorialAgent(manager),
      routeCompleteActivity(manager.screen),
      General_upgrade_tileActivity(manager.screen),
      informUpgradeTileActivity(manager.screen),
      upgradeAbilityActivity(
          manager.screen, *this,
          manager.stage() ? manager.stage()->Ability_upgrade_blackMarketPoints() : 0) {}

void TutorialAgent_HQ::SetupListeners(HeadquarterEventHandler*, bool setup) {
    route_ = setup && !Recorded(TutorialType::HQ_ROUTE_COMPLETE);
    ability_ = setup && !Recorded(TutorialType::HQ_UPGRADE_ABILITY);
    tile_ = setup && !Recorded(TutorialType::HQ_INFORMUPGRADE_TILE);
}

void TutorialAgent_HQ::RouteComplete(HeadquarterEventHandler*, int) {
    if (!route_) return;
    route_ = false;
    TeachActivity(routeCompleteActivity);
}

void TutorialAgent_HQ::SelectUpgradeAbility(HeadquarterEventHandler*) {
    if (!ability_) return;
    // Cleared when the selection is asked for, not when the lesson appears, so asking again while
    // the route lesson is up does not queue it twice.
    ability_ = false;
    AfterLesson(routeCompleteActivity, [this] { TeachActivity(upgradeAbilityActivity); });
}

void TutorialAgent_HQ::SelectUpgradeTile(HeadquarterEventHandler*,
                                         const std::vector<ElectoralTile*>&,
                                         const std::vector<std::vector<LevelUpgradeInfo>>&) {
    if (!tile_) return;
    tile_ = false;
    AfterLesson(routeCompleteActivity, [this] {
        TeachActivity(informUpgradeTileActivity);
        FollowWith(informUpgradeTileActivity, General_upgrade_tileActivity);
    });
}

}  // namespace vb
