#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"

namespace vb {

class ShowAbilityCardPanelCtrl;

// The opponent's hand on the ability card: it opens the card of one ability on the stage
// screen, as the user's ability button does, and has the input layer confirm it; the confirm
// fires the ability through OnAbilityBtnClickedEvent.
class OpponentAI_ShowAbilityCardPanelCtrl : public OpponentAI_SimpleOptions {
  public:
    using OpponentAI_SimpleOptions::OpponentAI_SimpleOptions;
    ~OpponentAI_ShowAbilityCardPanelCtrl() override;

    // The ability to fire; the opponent's ability controller listens.
    Event<int> OnAbilityBtnClickedEvent;
    int _selected_idx = -1;

    // The card opened for ability idx, its confirm asked for. None, and nothing asked, when
    // there is no such ability or no stage screen to show it on.
    ShowAbilityCardPanelCtrl* UseAbility(int idx);
    // The card's confirm.
    void UseAbility();
};

}  // namespace vb
