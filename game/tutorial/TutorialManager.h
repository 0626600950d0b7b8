#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

class UserDataManager;

// The stage's tutorial layer and the record of finished lessons.
//
// The stage-begin chain (COUNTDOWN, POPULATARITY, MONEY) hands the stage back through
// StageBeginTutorialEndEvent. Until the lessons themselves land, the chain records the
// three lessons as done on the next frame and ends.
class TutorialManager {
  public:
    TutorialManager(Scheduler& scheduler, UserDataManager& user);
    virtual ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The live instance of this thread.
    static TutorialManager* self();

    // Raised once when the stage-begin chain has ended; drops its listeners then.
    Event<> StageBeginTutorialEndEvent{true};

    virtual void OnStageBegin();
    void EndStageBeginTutorial() { StageBeginTutorialEndEvent.Invoke(); }

  private:
    UserDataManager& user_;
    HandleGroup handles_;
    static thread_local TutorialManager* self_;
};

}  // namespace vb
