#pragma once

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/events/dragonvalley/DragonValleyAskListener.h"

namespace vb {

// The opponent in the dragon valley: it picks up a crystal and fights a monster, confirming
// the fight's outcome whatever it is.
class OpponentAI_DVOptions : public OpponentAI_SimpleOptions, public DragonValleyAskListener {
  public:
    using OpponentAI_SimpleOptions::OpponentAI_SimpleOptions;
    ~OpponentAI_DVOptions() override;

    Event<> Click_MonsterCrusade_Btn;
    Event<> Click_MonsterCrusadeResult_ConfirmBtn;

    void OnEncounterSomething(DragonValleyEventHandler* eventHandler, DVStatus status) override;

    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;

  private:
    Subscription crusade_;
};

}  // namespace vb
