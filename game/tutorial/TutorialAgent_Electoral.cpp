/*
 * Turns the asks of a vote bank square into lessons. SetupListeners arms one flag per lesson not
 * yet recorded, and an ask that finds its flag set clears it and teaches. Occupy and grab take a
 * detour through two relay events whose listeners the constructor adds; upgrade and trespass teach
 * directly.
 */
#include "game/tutorial/TutorialAgent_Electoral.h"

#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialAgent_Electoral::TutorialAgent_Electoral(TutorialManager& manager)
    : TutorialAgent(manager),
      occupyActivity(manager.screen, *this),
      trespassActivity(manager.screen),
      informUpgradeActivity(manager.screen),
      General_upgradeActivity(manager.screen),
      grabActivity(manager.screen) {
    OnAskOccupyEvent.Add([this](ElectoralTileEventHandler*, ElectoralTile*, int, int) {
        TeachActivity(occupyActivity);
    });
    OnAskGrabEvent.Add([this](ElectoralTileEventHandler*, ElectoralTile*, int, int) {
        TeachActivity(grabActivity);
    });
}

void TutorialAgent_Electoral::SetupListeners(ElectoralTileEventHandler*, bool setup) {
    // With setup false the flags all drop, so asks that come afterwards teach nothing.
    occupy_ = setup && !Recorded(TutorialType::ELE_OCCUPY);
    grab_ = setup && !Recorded(TutorialType::ELE_GRAB);
    upgrade_ = setup && !Recorded(TutorialType::ELE_INFORMUPGRADE);
    trespass_ = setup && !Recorded(TutorialType::ELE_TRESPASS);
}

void TutorialAgent_Electoral::Ask_Occupy_Grab(ElectoralTileEventHandler* eh, ElectoralTile* tile,
                                              int money, int pop, bool occupy) {
    // A reference, so clearing it disarms the member itself. With occupy false and grab_ true,
    // grab_ becomes false, OnAskGrabEvent fires and occupy_ stays as it was.
    bool& armed = occupy ? occupy_ : grab_;
    if (!armed) return;
    armed = false;
    (occupy ? OnAskOccupyEvent : OnAskGrabEvent).Invoke(eh, tile, money, pop);
}

void TutorialAgent_Electoral::AskUpgrade(ElectoralTileEventHandler*,
                                         const std::vector<ElectoralTile*>&,
                                         const std::vector<std::vector<LevelUpgradeInfo>>&) {
    // This flag follows ELE_INFORMUPGRADE alone. The general upgrade lesson has its own record,
    // which FollowWith checks once the first lesson is done.
    if (!upgrade_) return;
    upgrade_ = false;
    TeachActivity(informUpgradeActivity);
    FollowWith(informUpgradeActivity, General_upgradeActivity);
}

void TutorialAgent_Electoral::Confirm_Trespass(ElectoralTileEventHandler*, int, int) {
    if (!trespass_) return;
    trespass_ = false;
    TeachActivity(trespassActivity);
}

}  // namespace vb
