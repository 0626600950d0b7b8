#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Button.h"

namespace vb {

// The voting result's full-screen tap catcher.
class VotingResultPanel_ClickDetection {
  public:
    explicit VotingResultPanel_ClickDetection(ui::Button& button);

    Event<> OnClickedEvent;
    void Click() { OnClickedEvent.Invoke(); }
    ui::Button& button() const { return button_; }

  private:
    ui::Button& button_;
};

}  // namespace vb
