#pragma once

#include <functional>

#include "game/tutorial/TutorialActivity_Countdown.h"
#include "game/tutorial/TutorialActivity_Money.h"
#include "game/tutorial/TutorialActivity_Popularity.h"
#include "game/tutorial/TutorialActivity_RollDice.h"
#include "game/tutorial/TutorialAgent.h"
#include "platform/events/Subscription.h"

namespace vb {

class StageManager;

// The lessons of a stage's first opening: the countdown, popularity and money one after
// the other, then the roll button at the user's first turn.
class TutorialAgent_StageStart : public TutorialAgent {
  public:
    explicit TutorialAgent_StageStart(TutorialManager& manager);

    TutorialActivity_Countdown countdownActivity;
    TutorialActivity_Popularity popularityActivity;
    TutorialActivity_Money moneyActivity;
    TutorialActivity_RollDice rollDiceActivity;

    // Listens to the first turn start from now on.
    void OnEnable(StageManager& sm);
    // COUNTDOWN, POPULATARITY, MONEY, then the manager ends the stage-begin chain.
    void TeachStageBegin();

  private:
    // Teaches the lesson; then runs after the lesson is recorded, so that what comes next
    // (the first turn's save at the end of the chain) finds it on file.
    void TeachThen(TutorialActivity_Base& activity, std::function<void()> then);
    void OnFirstTurn(int who);

    Subscription firstTurn_;
};

}  // namespace vb
