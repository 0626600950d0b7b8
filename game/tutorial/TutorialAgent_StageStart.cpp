/*
 * Teaches the opening lessons as a chain of callbacks, each started by the end of the one before,
 * and separately waits for the first turn to teach the dice roll.
 */
#include "game/tutorial/TutorialAgent_StageStart.h"

#include "game/data/StageData.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UserUICtrl.h"

namespace vb {

TutorialAgent_StageStart::TutorialAgent_StageStart(TutorialManager& manager)
    : TutorialAgent(manager),
      countdownActivity(manager.screen, manager.stage() ? manager.stage()->Countdown() : 0),
      popularityActivity(manager.screen),
      moneyActivity(manager.screen),
      rollDiceActivity(manager.screen) {}

void TutorialAgent_StageStart::OnEnable(StageManager& sm) {
    firstTurn_ = sm.OnPlayersTurnEvent.Subscribe([this](int who) { OnFirstTurn(who); });
}

void TutorialAgent_StageStart::TeachStageBegin() {
    TeachThen(countdownActivity, [this] {
        TeachThen(popularityActivity, [this] {
            TeachThen(moneyActivity, [this] { manager().EndStageBeginTutorial(); });
        });
    });
}

void TutorialAgent_StageStart::TeachThen(TutorialActivity_Base& activity,
                                         std::function<void()> then) {
    TeachActivity(activity);
    // Added after TeachActivity so that it sits behind the listener that records the lesson.
    activity._Done_Event.Add(std::move(then));
}

void TutorialAgent_StageStart::OnFirstTurn(int who) {
    // Dropped whoever moves first: if the first call has who = 1, a later call with 0 is no longer
    // heard and the roll lesson is not taught from here.
    firstTurn_.Reset();
    if (who != 0 || Recorded(TutorialType::ROLL_DICE)) return;
    TeachActivity(rollDiceActivity);
    rollDiceActivity._Done_Event.Add([this] {
        // Looked up when the lesson is done, as the control may be null.
        if (UserUICtrl* userUI = manager().screen.userUI) userUI->_taught_rolldice = true;
    });
}

}  // namespace vb
