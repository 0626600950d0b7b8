#pragma once

#include "platform/clock/HandleGroup.h"

namespace vb {

class BaseStagePanel;
class StageManager;
class StageUIManager;

// Answers one candidate's stage panels where no one else does (the user's autopilot). Once
// one of the candidate's panels has been the current one for the delay (at least a frame), it
// presses the first of the panel's cancel and the confirm of the side on turn that takes a
// press: it declines every offer and acknowledges what cannot be declined (a toll, a subsidy,
// a sale), so the stage plays on.
class StandInPanelPresser {
  public:
    StandInPanelPresser(Scheduler& scheduler, StageManager& sm, StageUIManager& ui, int player_idx,
                        double delay = 0);
    StandInPanelPresser(const StandInPanelPresser&) = delete;
    StandInPanelPresser& operator=(const StandInPanelPresser&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

  private:
    void Look(double dt);
    static bool Press(BaseStagePanel& panel);

    StageManager& sm_;
    StageUIManager& ui_;
    int player_idx_;
    double delay_;
    HandleGroup handles_;
    bool enabled_ = false;
    // The panel open since the last frames, and for how long it has been waiting.
    const BaseStagePanel* seen_ = nullptr;
    double waited_ = 0;
};

}  // namespace vb
