#pragma once

#include "game/tutorial/TutorialActivity_InformAbility.h"
#include "game/tutorial/TutorialActivity_InformUseAbility.h"
#include "game/tutorial/TutorialActivity_UseAbility.h"
#include "game/tutorial/TutorialAgent.h"

namespace vb {

class PlayerTurnCtrl;

// The ability lessons: once one of the user's abilities is ready, at the user's next turn
// start, then on the ability button and the ability card.
class TutorialAgent_Ability : public TutorialAgent {
  public:
    explicit TutorialAgent_Ability(TutorialManager& manager);

    TutorialActivity_InformAbility informAbilityActivity;
    TutorialActivity_InformUseAbility informUseAbilityActivity;
    TutorialActivity_UseAbility useAbilityActivity;
    ui::Node* _abilityBtn = nullptr;

    // From the session's load: the ability panel's ready call and button taps, and the
    // user's turn controller. Nothing listens once USE_ABILITY is recorded. readyBtn: the
    // button of an ability that is ready as the stage is loaded; a resumed stage never hears
    // it become ready, so its lesson, not yet taught, falls due as if it just had.
    void Listen(Event<ui::Node&>& CallTutorialOnAbilityAvailable,
                Event<int>& OnAbilityBtnClickedEvent, PlayerTurnCtrl& userTurn,
                ui::Node* readyBtn = nullptr);

  private:
    void OnAbilityAvailable(ui::Node& button, PlayerTurnCtrl& userTurn);
    void StartChain();

    Subscription available_, startTurn_;
};

}  // namespace vb
