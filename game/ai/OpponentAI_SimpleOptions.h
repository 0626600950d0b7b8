#pragma once

#include <vector>

#include "game/ai/OpponentChoices.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class OpponentAI_UICtrl;
class PlayerSessionDataManager;

// The base of the opponent's decision components: a decision raises an event, and the input
// layer, subscribed while the opponent's turn runs, turns it into a delayed press.
class OpponentAI_SimpleOptions {
  public:
    OpponentAI_SimpleOptions(Scheduler& scheduler, PlayerSessionDataManager& pm);
    virtual ~OpponentAI_SimpleOptions();
    OpponentAI_SimpleOptions(const OpponentAI_SimpleOptions&) = delete;
    OpponentAI_SimpleOptions& operator=(const OpponentAI_SimpleOptions&) = delete;

    // The opponent's state.
    PlayerSessionDataManager& PM;
    // Presses the confirm, or the cancel, of the current panel.
    Event<> Confirm_Event;
    Event<> Cancel_Event;

    // Subscribes (setup true) or removes the input layer's presses to this component's
    // events. Subclasses add their own events and then call this.
    virtual void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup);

    void InvokeConfirmEvent() { Confirm_Event.Invoke(); }
    void InvokeConfirmEvent(float delay);
    void InvokeCancelEvent() { Cancel_Event.Invoke(); }
    void InvokeCancelEvent(float delay);

    // Who picks where the rules pick one of several options; none keeps the rules' pick.
    OpponentChoices* choices = nullptr;
    int Choose(OpponentChoices::Decision decision, int options, int normal) const {
        return choices != nullptr ? choices->Choose(decision, options, normal) : normal;
    }

  protected:
    HandleGroup& handles() { return handles_; }
    // Keeps one input-layer subscription until the layer is switched off.
    void KeepUIListener(Subscription subscription);

  private:
    HandleGroup handles_;
    std::vector<Subscription> uiListeners_;
};

}  // namespace vb
