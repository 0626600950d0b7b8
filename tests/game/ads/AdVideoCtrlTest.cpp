/*
 * Plays ads through the manager and checks that the video screen follows the service. The manager
 * starts the ad, the screen appears and counts down, and the end or the skip button sends the
 * result back to the manager's listeners.
 */
#include "game/ads/AdVideoCtrl.h"

#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"
#include "platform/ui/Text.h"

namespace vb {
namespace {

// The shipped video screen over a local service whose ads last three seconds.
struct AdVideoCtrlTest : ::testing::Test {
    void Run(double seconds) { scheduler.RunFor(seconds, 0.05); }

    // Declaration order matters: the members below take references to the ones above them, so
    // those must be built first and destroyed last.
    Scheduler scheduler;
    Resources resources;
    ui::Templates templates{resources};
    ui::UIModel ui;
    AdsSettings settings{"test", true, 3, 0};
    LocalAdsService service{scheduler, settings, AdOutcomePolicy::Always(AdOutcome::Finish)};
    AdsManager ads{scheduler, &service, settings};
    AdVideoCtrl video{scheduler, templates, ui, service};
    std::vector<bool> results;
};

TEST_F(AdVideoCtrlTest, ShowsWhileTheAdPlaysAndItsSkipEndsItUnwatched) {
    ASSERT_TRUE(video.bound());
    Run(0.2);
    EXPECT_FALSE(video.root().activeSelf());
    ads.OnWatchedAdEvent.Add([&](bool watched) { results.push_back(watched); });
    ads.ShowAd();
    Run(0.1);
    EXPECT_TRUE(video.root().activeSelf());
    // The remaining time is rounded up to whole seconds: 2.9 s shows as 3, and 1.4 s, after 1.6 s
    // of play, shows as 2.
    EXPECT_EQ(video.Countdown.text, "3");
    Run(1.5);
    EXPECT_EQ(video.Countdown.text, "2");
    // The screen lies over everything: a tap anywhere else lands on it.
    EXPECT_TRUE(ui.Click(video.SkipBtn.node().WorldTransform().Apply({0, 0})));
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(video.root().activeSelf());
}

TEST_F(AdVideoCtrlTest, AnAdWatchedToTheEndGoesAway) {
    Run(0.2);
    ads.OnWatchedAdEvent.Add([&](bool watched) { results.push_back(watched); });
    ads.ShowAd();
    // Just past the three seconds, so the ad ends by itself and counts as watched.
    Run(3.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(video.root().activeSelf());
}

}  // namespace
}  // namespace vb
