/*
 * Follows one symbol from hidden, through Appear, to hidden again, and counts how often it reports
 * the end of its animation while the scheduler supplies the time.
 */
#include "game/app/NotifySymbolCtrl.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

TEST(NotifySymbolCtrl, AppearsAndTellsWhenItsAnimationHasEnded) {
    LogCapture log;
    Scheduler scheduler;
    Resources resources;
    ui::Templates templates{resources};
    NotifySymbolCtrl symbol(scheduler, templates, nullptr);
    ASSERT_TRUE(symbol.bound());
    int finished = 0;
    symbol.OnAnimFinishedEvent.Add([&] { ++finished; });
    EXPECT_FALSE(symbol.root().activeSelf());

    symbol.Appear();
    EXPECT_TRUE(symbol.root().activeSelf());
    // Stops 0.05 s before the end; the next 0.1 s crosses it.
    scheduler.RunFor(NotifySymbolCtrl::kAppearSeconds - 0.05);
    EXPECT_EQ(finished, 0);
    scheduler.RunFor(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(symbol.root().activeSelf());
    // More time must not make the event fire again.
    scheduler.RunFor(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vb
