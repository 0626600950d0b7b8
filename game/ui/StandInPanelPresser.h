#pragma once

#include "platform/clock/HandleGroup.h"

namespace vb {

class BaseStagePanel;
class StageManager;
class StageUIManager;

// Answers one candidate's stage panels where no one else does: for the user's autopilot, and
// for the opponent until its own decisions are wired in. On the frame after one of the
// candidate's panels has become the current one, it presses the first of the panel's cancel,
// its confirm and the user's confirm that takes a press: it declines every offer and
// acknowledges what cannot be declined (a toll, a subsidy, a sale), so the stage plays on.
class StandInPanelPresser {
  public:
    StandInPanelPresser(Scheduler& scheduler, StageManager& sm, StageUIManager& ui, int player_idx);
    StandInPanelPresser(const StandInPanelPresser&) = delete;
    StandInPanelPresser& operator=(const StandInPanelPresser&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

  private:
    void Look();
    static bool Press(BaseStagePanel& panel);

    StageManager& sm_;
    StageUIManager& ui_;
    int player_idx_;
    HandleGroup handles_;
    bool enabled_ = false;
    // The panel seen open on the last frame, pressed if it is still open on this one.
    const BaseStagePanel* seen_ = nullptr;
};

}  // namespace vb
