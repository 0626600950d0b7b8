/*
 * Waits for the first ready ability, then for the next turn start, and then runs up to three
 * lessons in a row. Both subscriptions are dropped as soon as they fire, so the chain is started
 * once per Listen.
 */
#include "game/tutorial/TutorialAgent_Ability.h"

#include "game/stage/PlayerTurnCtrl.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialAgent_Ability::TutorialAgent_Ability(TutorialManager& manager)
    : TutorialAgent(manager),
      informAbilityActivity(manager.screen),
      useAbilityActivity(manager.screen, *this) {}

void TutorialAgent_Ability::Listen(Event<ui::Node&>& CallTutorialOnAbilityAvailable,
                                   Event<int>& OnAbilityBtnClickedEvent, PlayerTurnCtrl& userTurn,
                                   ui::Node* readyBtn) {
    // Set before the record check, so the activity has its tap event even when nothing is
    // subscribed below.
    informUseAbilityActivity.abilityBtnClicked = &OnAbilityBtnClickedEvent;
    if (Recorded(TutorialType::USE_ABILITY)) return;
    available_ = CallTutorialOnAbilityAvailable.Subscribe(
        [this, &userTurn](ui::Node& button) { OnAbilityAvailable(button, userTurn); });
    if (readyBtn != nullptr && !Recorded(TutorialType::INFORM_ABILITY))
        OnAbilityAvailable(*readyBtn, userTurn);
}

void TutorialAgent_Ability::OnAbilityAvailable(ui::Node& button, PlayerTurnCtrl& userTurn) {
    // Also drops the subscription Listen has just made when readyBtn brought us here, so a second
    // ability cannot queue another chain.
    available_.Reset();
    _abilityBtn = &button;
    // Taught at the start of the user's next turn, wherever the ability became ready.
    startTurn_ = userTurn.OnStartTurn.Subscribe([this] {
        startTurn_.Reset();
        StartChain();
    });
}

void TutorialAgent_Ability::StartChain() {
    informUseAbilityActivity._availableAbilityBtn = _abilityBtn;
    TeachActivity(informAbilityActivity);
    FollowWith(informAbilityActivity, informUseAbilityActivity);
    // Must come after FollowWith: that listener puts the second lesson on screen, and this one
    // checks for it. If the second lesson was already recorded, it is not on screen and the third
    // is not chained.
    informAbilityActivity._Done_Event.Add([this] {
        if (previousTutorial == &informUseAbilityActivity)
            FollowWith(informUseAbilityActivity, useAbilityActivity);
    });
}

}  // namespace vb
