/*
 * Drives the ads manager through loading, showing and answering an ad, first alone on a simulated
 * clock and then inside a stage. An ad has to load before it is ready, and showing one leads to a
 * single yes or no answer for the listeners waiting at that time. The button control follows the
 * manager's readiness, and the stage turns a finished ad into money and a black market point.
 * Listeners have to be added before the ad is shown and again for each new ad.
 */
#include "game/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "game/ads/ShowAdCtrl.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/log/Log.h"
#include "platform/ui/ButtonClickOnce.h"
#include "tests/game/events/core/CoreScenario.h"

namespace vb::test {
namespace {

// An ads manager on its own clock over the local service, ready after 0.5 s.
struct AdsManagerTest : ::testing::Test {
    // The service is built from the scheduler and the settings, so both must stay declared before
    // it. Ads finish unless a test sets another policy.
    AdsManagerTest() : service(scheduler, settings, AdOutcomePolicy::Always(AdOutcome::Finish)) {}

    // Advances simulated time in steps of 0.05 s, so the tests do not wait for real.
    void Run(double seconds) { scheduler.RunFor(seconds, 0.05); }

    LogCapture log;
    Scheduler scheduler;
    AdsSettings settings{"votebank-test", true, 1, 0.5};
    LocalAdsService service;
    std::vector<bool> results;
};

TEST_F(AdsManagerTest, InitialisesTheServiceAndIsReadyOnceAnAdHasLoaded) {
    EXPECT_EQ(AdsManager::self(), nullptr);
    AdsManager ads(scheduler, &service, settings);
    EXPECT_EQ(AdsManager::self(), &ads);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(log.Contains("initialize"));
    std::vector<bool> ready;
    ads.OnAdsReadyEvent.Add([&](bool r) { ready.push_back(r); });
    // Short of the 0.5 s loading time; with the next 0.4 s the clock stands at 0.7 s and the ad is
    // there. Listeners are told about the state that is not ready as well.
    Run(0.3);
    EXPECT_FALSE(ads.ads_ready);
    EXPECT_FALSE(ready.empty());
    EXPECT_FALSE(ready.back());
    Run(0.4);
    EXPECT_TRUE(ads.ads_ready);
    EXPECT_TRUE(ready.back());
}

TEST_F(AdsManagerTest, EachResultGoesToTheListenersOfThatAdOnly) {
    // The outcomes are used up one per ad: the first is watched to the end, the second skipped.
    service.SetPolicy(AdOutcomePolicy::Scripted({AdOutcome::Finish, AdOutcome::Skip}));
    AdsManager ads(scheduler, &service, settings);
    Run(0.7);
    ads.OnWatchedAdEvent.Add([&](bool finished) { results.push_back(finished); });
    ads.ShowAd();
    EXPECT_TRUE(log.Contains("watch ad"));
    Run(0.1);
    EXPECT_FALSE(ads.ads_ready);  // the video has started
    Run(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("ad finished :True"));
    EXPECT_FALSE(ads.OnWatchedAdEvent.HasListeners());

    Run(0.6);  // the next ad loads
    ASSERT_TRUE(ads.ads_ready);
    // A new listener is needed because the first answer dropped the old one. Had it stayed, the
    // skipped ad would add false twice and the results would be true, false, false.
    ads.OnWatchedAdEvent.Add([&](bool finished) { results.push_back(finished); });
    ads.ShowAd();
    Run(0.2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("ad finished :False"));
}

TEST_F(AdsManagerTest, AVideoThatCannotPlayOrNoServiceAnswersNotWatched) {
    service.SetPolicy(AdOutcomePolicy::Always(AdOutcome::Fail));
    for (bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        results.clear();
        // Without a service the manager still has to answer false, or whoever asked for the ad
        // would wait forever. Each pass builds its own manager, while the service is shared.
        AdsManager ads(scheduler, supported ? &service : nullptr, settings);
        // Longer than the loading time, so a manager that is still not ready has no ad to wait
        // for.
        Run(0.7);
        EXPECT_EQ(ads.ads_ready, supported);
        ads.OnWatchedAdEvent.Add([&](bool finished) { results.push_back(finished); });
        ads.ShowAd();
        Run(0.2);
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    EXPECT_TRUE(log.Contains("Ads Error:the video could not be played"));
}

TEST_F(AdsManagerTest, TheAdButtonIsInteractableWhileAnAdIsReady) {
    auto node = ui::Node::Create("AdBtn");
    ButtonClickOnce button(*node);
    {
        // Confined to its own block so that this control is gone before a manager exists and only
        // the later one drives the button.
        ShowAdCtrl noManager(button);
        EXPECT_FALSE(button.interactable());
    }
    AdsManager ads(scheduler, &service, settings);
    ShowAdCtrl ctrl(button);
    EXPECT_FALSE(button.interactable());
    Run(0.7);
    EXPECT_TRUE(button.interactable());
    ctrl.OnWatchedAdEvent.Add([&](bool watched) { results.push_back(watched); });
    ctrl.ShowAd();
    EXPECT_FALSE(button.interactable());  // a second tap starts no second ad
    // Covers the video and its answer but not the loading of the next ad, which the last wait
    // completes.
    Run(1.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(ctrl.OnWatchedAdEvent.HasListeners());
    EXPECT_FALSE(button.interactable());  // the next ad is still loading
    Run(0.5);
    EXPECT_TRUE(button.interactable());
}

// The route record's bonus ad during a stage (see the core scenarios): the user stops on the
// village's core two steps from the headquarters.
struct StageAdsTest : CoreScenario {
    // Sets the outcomes before the walk begins, one for each ad shown. The panel can be null if it
    // did not appear, so callers check it first.
    RouteRecordPanelCtrl* Record(std::vector<AdOutcome> outcomes) {
        game->adsService()->SetPolicy(AdOutcomePolicy::Scripted(std::move(outcomes)));
        StartAt("HQ", "Supervisor");
        Roll(2);
        return WaitForPanel<RouteRecordPanelCtrl>();
    }
};

TEST_F(StageAdsTest, AFinishedAdPaysTheBonusGoesOnAsConfirmAndEarnsABlackMarketPoint) {
    RouteRecordPanelCtrl* panel = Record({AdOutcome::Finish});
    ASSERT_NE(panel, nullptr);
    // The amount before the ad; a finished ad adds another 200 to it.
    ASSERT_EQ(User().Money(), 3200);
    ASSERT_TRUE(Press(panel->root(), "AdBtn"));
    EXPECT_TRUE(game->userData().IsWatchingAd());
    Run(1.2);
    EXPECT_FALSE(game->userData().IsWatchingAd());
    EXPECT_EQ(User().Money(), 3400);
    EXPECT_EQ(User().BlackMarketPoint(), 1);
    EXPECT_EQ(Opponent().BlackMarketPoint(), 0);
    EXPECT_TRUE(log.Contains("show result True"));
    // Nobody presses the confirm button here: the finished ad itself lets the walk go on to its
    // destination.
    EXPECT_TRUE(RunUntil([&] { return User().GetCurrentTile()->name() == "E_SIYI_VILLAGE_0"; }));
    DeclineOccupy();
    EXPECT_TRUE(OpponentsTurn());
    // Checked again after the turn has passed on, to show that the bonus was paid only once.
    EXPECT_EQ(User().Money(), 3400);
    EXPECT_EQ(User().BlackMarketPoint(), 1);
}

TEST_F(StageAdsTest, ASkippedAdChangesNothingButTheAdButton) {
    RouteRecordPanelCtrl* panel = Record({AdOutcome::Skip});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Press(panel->root(), "AdBtn"));
    // Disabled while the ad is playing; after a skipped ad it has to come back, since the panel
    // stays open.
    EXPECT_FALSE(panel->AdBtn->enabled());
    Run(1.2);
    EXPECT_TRUE(log.Contains("show result False"));
    EXPECT_FALSE(panel->Closing());
    EXPECT_TRUE(panel->AdBtn->enabled());
    EXPECT_EQ(User().Money(), 3200);
    EXPECT_EQ(User().BlackMarketPoint(), 0);
    EXPECT_FALSE(game->userData().IsWatchingAd());
    // The panel's other buttons still work.
    ASSERT_TRUE(Press(panel->root(), "ConfirmBtn_User"));
    EXPECT_TRUE(RunUntil([&] { return User().GetCurrentTile()->name() == "E_SIYI_VILLAGE_0"; }));
    DeclineOccupy();
    EXPECT_TRUE(OpponentsTurn());
    EXPECT_EQ(User().Money(), 3200);
}

}  // namespace
}  // namespace vb::test
