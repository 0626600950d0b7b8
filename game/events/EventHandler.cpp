/*
 * Supplies the shared ending of square events: at once through the running StageManager, or later
 * through the Scheduler, with one delayed end pending per handler.
 */
#include "game/events/EventHandler.h"

#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

EventHandler::~EventHandler() {
    // The scheduled call captures this, so it must not outlive the handler.
    if (pending_end_ != 0 && Scheduler::self()) Scheduler::self()->Cancel(pending_end_);
}

void EventHandler::DoEvent(StageManager*, PlayerSessionDataManager*, PlayerSessionDataManager*,
                           const std::vector<std::string>*) {}

void EventHandler::Enable(StageManager&, const SquareAnswers&) {}

void EventHandler::EndEvent() {
    if (StageManager* sm = StageManager::self()) sm->OnTileEventEnded(false);
}

void EventHandler::EndEventAfterDelay(double custom_delay) {
    Scheduler* scheduler = Scheduler::self();
    if (!scheduler) {
        Log::Error("EndEvent cannot be scheduled: no game loop is running");
        return;
    }
    // A new request replaces the pending one, and the delay counts from the latest call.
    scheduler->Cancel(pending_end_);
    pending_end_ = scheduler->After(custom_delay, [this] {
        // Cleared before EndEvent, so an override that schedules again keeps its new handle.
        pending_end_ = 0;
        EndEvent();
    });
}

}  // namespace vb
