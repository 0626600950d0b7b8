#pragma once

#include "game/ui/StandInPanelPresser.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class OpeningDialogueManager;
class PlayerMoveCtrl;
class StageManager;
class StageUIManager;
class TutorialDialogueManager;
class UserUICtrl;

// Plays the user's turns by pressing the stage screen as a person would: the roll button
// once the controls are back, a stage's briefing with its End button, at a fork the first
// open way on the direction panel, twice, and the square's panels as StandInPanelPresser
// answers them. For the simulator and the tests that do not script the user's presses;
// switched off, it presses nothing.
class UserAutopilot {
  public:
    // Must be created after the stage screen has started listening for turn starts, so that
    // the direction panel is open when the autopilot looks for it.
    UserAutopilot(Scheduler& scheduler, StageManager& sm, UserUICtrl& userUI,
                  StageUIManager& stageUI);
    UserAutopilot(const UserAutopilot&) = delete;
    UserAutopilot& operator=(const UserAutopilot&) = delete;

    void SetEnabled(bool enabled);
    // Reads the tutorial's lines too, tapping through them frame by frame; the panels wait
    // while a lesson is being read.
    void ReadTutorials(TutorialDialogueManager& box);
    // Ends a stage's briefing with its End button once its lines play.
    void EndBriefing(OpeningDialogueManager& briefing);
    bool Enabled() const { return enabled_; }

  private:
    void OnPlayersTurn(StageManager& sm, int who);
    void ChooseFirstOpenWay();

    UserUICtrl& userUI_;
    HandleGroup handles_;
    HandleGroup reading_;
    Subscription playersTurn_;
    Subscription startTurn_;
    StandInPanelPresser panels_;
    bool enabled_ = true;
};

}  // namespace vb
