#pragma once

#include <string>
#include <vector>

#include "platform/clock/Scheduler.h"

namespace vb {

class DestinyTileEventHandler;
class DragonValleyEventHandler;
class PlayerSessionDataManager;
class StageManager;
struct SquareAnswers;

// Runs the event of one square kind; every square owns one. The stage controller calls
// DoEvent when a piece enters the square, and every path through it ends in one EndEvent.
class EventHandler {
  public:
    static constexpr double _end_event_delay = 0;

    EventHandler() = default;
    virtual ~EventHandler();
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Params is always empty (the stage controller passes none).
    virtual void DoEvent(StageManager* SM, PlayerSessionDataManager* CurrentPlayerData,
                         PlayerSessionDataManager* OppData, const std::vector<std::string>* Params);
    // Subscribes (true) or removes (false) the opponent's decisions on this kind's asks.
    virtual void SetupOpponentAIListeners(bool setup) = 0;
    // The same for this kind's tutorial agent; a kind without one does nothing.
    virtual void SetupTutorialListeners(bool setup) = 0;
    // Tells the stage controller the square's event is over.
    virtual void EndEvent();

    // From the next session load on, the stage screen's answerer of this kind (none: no
    // panels) answers the asks; a kind the screen does not answer ignores it.
    virtual void Enable(StageManager& sm, const SquareAnswers& screen);
    // The opponent's decisions and the lessons: each handler keeps the answerer of its kind
    // (none there: detached).
    virtual void AttachOpponent(const SquareAnswers&) {}
    virtual void AttachTutorial(const SquareAnswers&) {}

    // This handler as a destiny or dragon-valley square's, or none.
    virtual DestinyTileEventHandler* AsDestiny() { return nullptr; }
    virtual DragonValleyEventHandler* AsDragonValley() { return nullptr; }

    // Ends the event on the next frame, never inside the call that asks for it.
    void EndEventAfterDelay() { EndEventAfterDelay(_end_event_delay); }
    void EndEventAfterDelay(double custom_delay);

  private:
    Scheduler::Handle pending_end_ = 0;
};

}  // namespace vb
