/*
 * Checks that a handler's end comes from the scheduler on a later tick, not from inside the call
 * that starts it, and that destroying the handler first cancels it.
 */
#include "game/events/EventHandler.h"

#include <gtest/gtest.h>

#include "game/events/PassThroughEventHandler.h"

namespace vb {
namespace {

struct CountingHandler : PassThroughEventHandler {
    void EndEvent() override { ++ended; }
    int ended = 0;
};

TEST(EventHandler, EndsTheEventOnALaterFrameOnly) {
    Scheduler scheduler;
    CountingHandler handler;
    handler.DoEvent(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(handler.ended, 0);
    scheduler.Tick(1.0 / 60);
    EXPECT_EQ(handler.ended, 1);

    // One end is already counted: 1.4 of the 1.5 seconds leave it at 1, and 0.2 more, 1.6 in all,
    // bring it to 2.
    handler.EndEventAfterDelay(1.5);
    scheduler.RunFor(1.4);
    EXPECT_EQ(handler.ended, 1);
    scheduler.RunFor(0.2);
    EXPECT_EQ(handler.ended, 2);
}

TEST(EventHandler, AHandlerGoneBeforeItsEndIsNotCalled) {
    Scheduler scheduler;
    auto handler = std::make_unique<CountingHandler>();
    handler->EndEventAfterDelay();
    handler.reset();
    scheduler.Tick(1.0 / 60);  // would touch the destroyed handler (ASan)
    SUCCEED();
}

}  // namespace
}  // namespace vb
