/*
 * Drives the user's side of a stage by submitting the same buttons a player would tap. Turn
 * events, forks and briefings each start a wait in handles_, which presses once the button or
 * panel is ready. Tutorial reading polls in its own group and holds back the panel presser while
 * lines are on screen.
 */
#include "game/ui/UserAutopilot.h"

#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "game/story/OpeningDialogueManager.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/UserUICtrl.h"

namespace vb {

UserAutopilot::UserAutopilot(Scheduler& scheduler, StageManager& sm, UserUICtrl& userUI,
                             StageUIManager& stageUI)
    : userUI_(userUI),
      handles_(scheduler),
      reading_(scheduler),
      panels_(scheduler, sm, stageUI, 0) {
    playersTurn_ =
        sm.OnPlayersTurnEvent.Subscribe([this, &sm](int who) { OnPlayersTurn(sm, who); });
    startTurn_ = userUI.playerTurnCtrl.OnStartTurn.Subscribe([this] {
        if (!enabled_) return;
        ui::Button& roll = userUI_.RollDiceBtn;
        // The controls come back only some time after the turn starts, so the press waits until
        // the button accepts it.
        handles_.WaitUntil([&roll] { return roll.CanPress(); }, [&roll] { roll.Submit(); });
    });
}

void UserAutopilot::SetEnabled(bool enabled) {
    enabled_ = enabled;
    panels_.SetEnabled(enabled);
    // reading_ keeps running; its callback checks enabled_ itself, so tutorial reading resumes
    // when switched on again.
    if (!enabled) handles_.CancelAll();
}

void UserAutopilot::ReadTutorials(TutorialDialogueManager& box) {
    reading_.CancelAll();
    reading_.EveryFrame([this, &box](double) {
        const bool reading = box.ClickDetection.node().activeInHierarchy();
        // The panel a lesson talks about is answered once its lines have been read.
        panels_.SetEnabled(enabled_ && !reading);
        // A quick reader: a tap shows the line being typed whole, the next one goes on.
        if (enabled_ && reading) box.ClickDetection.Submit();
    });
}

void UserAutopilot::EndBriefing(OpeningDialogueManager& briefing) {
    if (!enabled_) return;
    // Waiting for Ended as well lets the wait finish, without a press, when the briefing is over
    // before it is seen playing. The briefing must outlive the wait.
    handles_.WaitUntil([&briefing] { return briefing.Playing() || briefing.Ended(); },
                       [&briefing] {
                           if (briefing.Playing()) briefing.EndBtn->Submit();
                       });
}

void UserAutopilot::OnPlayersTurn(StageManager& sm, int who) {
    if (who != 0) return;
    // The fork listeners last one turn, as the stage screen's do.
    sm.GetPlayerTurnCtrl(0)->moveCtrl.OnAskDirectionEvent.Add([this](PlayerMoveCtrl&) {
        if (enabled_) handles_.NextFrame([this] { ChooseFirstOpenWay(); });
    });
}

void UserAutopilot::ChooseFirstOpenWay() {
    DirectionSelectPanel* panel = DirectionSelectPanel::self();
    if (panel == nullptr) return;
    // With ways {false, false, true, true} only button 2 is pressed, twice, and 3 is left alone.
    for (std::size_t dir = 0; dir < 4; ++dir) {
        if (!panel->possible_directions[dir]) continue;
        panel->directionBtns[dir]->Submit();
        panel->directionBtns[dir]->Submit();
        return;
    }
}

}  // namespace vb
