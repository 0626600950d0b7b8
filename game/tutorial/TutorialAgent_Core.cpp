/*
 * Chooses the core tile lessons from flags that SetupListeners arms. A tile with an ally goes
 * through StayAtCoreTile, one without through SelectUpgradeTile, and each callback clears its flag
 * before teaching, so it acts once per setup. Upgrade and ally introductions go through
 * AfterRoute, which lets a route lesson on screen finish first.
 */
#include "game/tutorial/TutorialAgent_Core.h"

#include "game/events/core/CoreTileEventHandler.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialAgent_Core::TutorialAgent_Core(TutorialManager& manager)
    : TutorialAgent(manager),
      routeRecordActivity(manager.screen, *this),
      General_upgradeActivity(manager.screen),
      informUpgradeActivity(manager.screen),
      informAllyActivity(manager.screen),
      allyActivity(manager.screen) {}

void TutorialAgent_Core::SetupListeners(CoreTileEventHandler* handler, bool setup) {
    // A null handler counts as having no ally, so setup then arms upgrade_.
    const bool hasAlly = handler != nullptr && handler->HasAlly();
    route_ = setup && !Recorded(TutorialType::CORE_ROUTE_RECORD);
    stay_ = setup && hasAlly;
    upgrade_ = setup && !hasAlly;
    genUpgrade_ = false;
    ally_ = false;
}

void TutorialAgent_Core::Confirm_RouteRecord(CoreTileEventHandler*, const std::string&, int) {
    if (!route_) return;
    route_ = false;
    TeachActivity(routeRecordActivity);
}

void TutorialAgent_Core::AfterRoute(TutorialActivity_Base& lesson, TutorialActivity_Base* follow) {
    // Waits for the route lesson only while that is on screen. The follow-up is linked only if
    // lesson really started, since a recorded one is skipped.
    AfterLesson(routeRecordActivity, [this, &lesson, follow] {
        TeachUnlessRecorded(lesson);
        if (follow != nullptr && previousTutorial == &lesson) FollowWith(lesson, *follow);
    });
}

void TutorialAgent_Core::TeachUnlessRecorded(TutorialActivity_Base& lesson) {
    if (!Recorded(lesson.tutorialType())) TeachActivity(lesson);
}

void TutorialAgent_Core::SelectUpgradeTile(CoreTileEventHandler*,
                                           const std::vector<ElectoralTile*>&,
                                           const std::vector<std::vector<LevelUpgradeInfo>>&) {
    // Armed by StayAtCoreTile, for a tile with an ally where an upgrade is possible.
    if (genUpgrade_) {
        genUpgrade_ = false;
        TeachActivity(General_upgradeActivity);
        return;
    }
    if (!upgrade_) return;
    upgrade_ = false;
    // With neither recorded, the general lesson follows the inform lesson; with only the inform
    // one recorded, it is taught by itself; with both, nothing is.
    if (!Recorded(TutorialType::CORE_INFORMUPGRADE)) {
        AfterRoute(informUpgradeActivity, &General_upgradeActivity);
    } else if (!Recorded(TutorialType::GEN_UPGRADE)) {
        AfterRoute(General_upgradeActivity, nullptr);
    }
}

void TutorialAgent_Core::StayAtCoreTile(CoreTileEventHandler*, bool canUpgrade, const AllyBaseData*,
                                        AllianceStatus) {
    if (!stay_) return;
    stay_ = false;
    if (!Recorded(TutorialType::CORE_INFORMUPGRADE)) {
        AfterRoute(informUpgradeActivity, &informAllyActivity);
    } else if (!Recorded(TutorialType::CORE_INFORMALLY)) {
        AfterRoute(informAllyActivity, nullptr);
    }
    // The general upgrade lesson is held back until SelectUpgradeTile is called, and the alliance
    // lesson until Form_Break_Alliance is.
    genUpgrade_ = canUpgrade && !Recorded(TutorialType::GEN_UPGRADE);
    ally_ = !Recorded(TutorialType::CORE_ALLY);
}

void TutorialAgent_Core::Form_Break_Alliance(CoreTileEventHandler*, const AllyBaseData*,
                                             AllianceStatus) {
    if (!ally_) return;
    ally_ = false;
    TeachActivity(allyActivity);
}

}  // namespace vb
