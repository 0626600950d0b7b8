#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/supervisor/SupervisorAskListener.h"

namespace vb {

// The opponent at a supervisor square: it confirms each step of its detention and throws
// the two dice of the release roll one after the other.
class OpponentAI_SupervisorOptions : public OpponentAI_SimpleOptions, public SupervisorAskListener {
  public:
    using OpponentAI_SimpleOptions::OpponentAI_SimpleOptions;
    ~OpponentAI_SupervisorOptions() override;

    // The dice button to press.
    Event<int> Click_SupervisorPanel_DiceBtn_Event;

    void SupervisorEventOptions(SupervisorEventHandler* eventHandler,
                                Supervisor::Feature feature) override;
    // The supervisor panel's report of a settled die: die 0 calls for die 1.
    void OnFirstDiceRolled(int idx, int num);

    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;

  private:
    Subscription dice_;
};

}  // namespace vb
