/*
 * Drives the local ads service on virtual time and compares the notices it sends with exact time
 * stamps. A Rig ties together a scheduler, a listener that writes notices down, and a service
 * whose outcomes come from a policy. Calls such as Load and Show change the service's state at
 * once, but their notices arrive on a later frame, so the expected times lie one 0.25 s frame
 * after the event itself. The order of calls is Initialize, Load, wait until ready, then Show, and
 * each shown ad needs a new Load.
 */
#include "platform/ads/LocalAdsService.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

constexpr std::string_view kPlacement = "Rewarded_Android";

// Writes every notice down with the virtual time it arrived.
class NoticeLog : public RewardedAdsListener {
  public:
    explicit NoticeLog(const Scheduler& scheduler) : scheduler_(scheduler) {}

    std::vector<std::string> lines;

    void OnInitializationComplete() override { Add("initialized"); }
    void OnInitializationFailed(std::string_view m) override { Add("init failed: ", m); }
    void OnAdLoaded(std::string_view p) override { Add("loaded ", p); }
    void OnAdFailedToLoad(std::string_view p, std::string_view m) override {
        Add("load failed ", p, ": ", m);
    }
    void OnShowStart(std::string_view p) override { Add("start ", p); }
    void OnShowComplete(std::string_view p, AdShowCompletion r) override {
        Add(r == AdShowCompletion::Finished ? "finished " : "skipped ", p);
    }
    void OnShowFailure(std::string_view p, std::string_view m) override {
        Add("show failed ", p, ": ", m);
    }

  private:
    template <class... T>
    void Add(const T&... parts) {
        // Each part is made a std::string first, because the parts may be string views, which
        // cannot be joined with + directly. A notice at a quarter of a second reads "0.250
        // initialized".
        lines.push_back(fmt::format("{:.3f} ", scheduler_.Now()) + (std::string(parts) + ...));
    }
    const Scheduler& scheduler_;
};

// A service with a 1 s load and a 2 s video, initialised and loading from time 0, in
// frames of 0.25 s.
struct Rig {
    explicit Rig(AdOutcomePolicy policy)
        : ads(scheduler, AdsSettings{"votebank-local", true, 2.0, 1.0}, std::move(policy)) {
        // The listener is set before the first call, so that no notice is missed. Load may follow
        // Initialize at once, without waiting for "initialized" at 0.25 s.
        ads.SetListener(&notices);
        ads.Initialize("votebank-local", true);
        ads.Load(kPlacement);
    }
    void Run(double seconds) { scheduler.RunFor(seconds, 0.25); }
    // The notices after the first n.
    std::vector<std::string> After(size_t n) const {
        // n must not be greater than the number of notices so far, or the range would start past
        // the end.
        return {notices.lines.begin() + static_cast<std::ptrdiff_t>(n), notices.lines.end()};
    }

    // The order of these members matters: the other two are built on the scheduler, and the
    // service holds a pointer to notices. Destruction runs the other way, so the service goes
    // first and the scheduler last.
    Scheduler scheduler;
    NoticeLog notices{scheduler};
    LocalAdsService ads;
};

TEST(LocalAdsService, ReadyAfterTheLoadDelay) {
    Rig rig(AdOutcomePolicy::Always(AdOutcome::Finish));
    rig.Run(0.75);
    EXPECT_FALSE(rig.ads.IsReady(kPlacement));
    rig.ads.Load(kPlacement);  // a second load while loading answers once
    // Now at 1.5 s. The load begun at 0 took 1 s and its notice came a frame later, at 1.25 s.
    rig.Run(0.75);
    EXPECT_TRUE(rig.ads.IsReady(kPlacement));
    rig.ads.Load(kPlacement);  // loading a ready ad answers at once
    rig.Run(0.25);
    EXPECT_EQ(rig.notices.lines,
              (std::vector<std::string>{"0.250 initialized", "1.250 loaded Rewarded_Android",
                                        "1.750 loaded Rewarded_Android"}));
}

TEST(LocalAdsService, OutcomesFollowThePolicy) {
    struct Case {
        const char* what;
        AdOutcome outcome;
        std::vector<std::string> after_show;  // shown at 1.25 s
    };
    const Case cases[] = {
        {"finish",
         AdOutcome::Finish,
         {"1.500 start Rewarded_Android", "3.500 finished Rewarded_Android"}},
        {"skip",
         AdOutcome::Skip,
         {"1.500 start Rewarded_Android", "1.750 skipped Rewarded_Android"}},
        {"fail",
         AdOutcome::Fail,
         {"1.500 show failed Rewarded_Android: the video could not be played"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(AdOutcomePolicy::Always(c.outcome));
        // At 1.25 s both "initialized" and "loaded" have arrived, which is why After(2) below
        // leaves just the notices of the show.
        rig.Run(1.25);
        rig.ads.Show(kPlacement);
        EXPECT_FALSE(rig.ads.IsReady(kPlacement));  // a shown ad is used up
        rig.Run(3);
        EXPECT_EQ(rig.After(2), c.after_show);
        EXPECT_FALSE(rig.ads.IsShowing());
    }
}

TEST(LocalAdsService, ScriptedOutcomesInOrderThenFailures) {
    LogCapture log;
    Rig rig(AdOutcomePolicy::Scripted({AdOutcome::Skip, AdOutcome::Finish, AdOutcome::Fail}));
    std::vector<std::string> results;
    for (int ad = 0; ad < 4; ++ad) {
        // For the first ad this repeats the load begun by the Rig, which still gives one notice.
        // Later rounds need it, because the ad before was used up.
        rig.ads.Load(kPlacement);
        rig.Run(1.25);
        const size_t seen = rig.notices.lines.size();
        rig.ads.Show(kPlacement);
        // Long enough for a full video: 2 s from Show and one frame for the notice make 2.25 s.
        rig.Run(2.5);
        for (const std::string& line : rig.After(seen)) {
            // Start notices are left out, and the time stamp is cut off at the first space, so
            // "1.750 skipped Rewarded_Android" becomes "skipped Rewarded_Android".
            if (line.find(" start ") == std::string::npos)
                results.push_back(line.substr(line.find(' ') + 1));
        }
    }
    EXPECT_EQ(results, (std::vector<std::string>{
                           "skipped Rewarded_Android",
                           "finished Rewarded_Android",
                           "show failed Rewarded_Android: the video could not be played",
                           "show failed Rewarded_Android: the video could not be played",
                       }));
    EXPECT_TRUE(log.Contains("Ads: no scripted outcome left, the ad fails"));
}

TEST(LocalAdsService, ViewerSkipsMidVideo) {
    Rig rig(AdOutcomePolicy::Always(AdOutcome::Finish));
    rig.Run(1.25);
    rig.ads.Show(kPlacement);
    rig.Run(0.75);
    EXPECT_TRUE(rig.ads.IsShowing());
    // The 2 s count from Show at 1.25 s, not from the start notice at 1.5 s. At 2.0 s, 0.75 s have
    // been played and 1.25 s are left.
    EXPECT_DOUBLE_EQ(rig.ads.SecondsLeft(), 1.25);
    EXPECT_TRUE(rig.ads.Skip());
    // The first Skip already ended the video, so there is nothing left to skip.
    EXPECT_FALSE(rig.ads.Skip());
    rig.Run(3);  // the cancelled end of the video must not finish it after all
    EXPECT_EQ(rig.After(2), (std::vector<std::string>{"1.500 start Rewarded_Android",
                                                      "2.250 skipped Rewarded_Android"}));
}

TEST(LocalAdsService, RefusalsArriveAsNotices) {
    Scheduler scheduler;
    NoticeLog notices(scheduler);
    LocalAdsService ads(scheduler, AdsSettings{"votebank-local", true, 2.0, 1.0},
                        AdOutcomePolicy::Always(AdOutcome::Finish));
    ads.SetListener(&notices);
    ads.Load(kPlacement);
    // An empty game identifier fails the initialisation, but a later call with a proper one is
    // still accepted.
    ads.Initialize("", true);
    ads.Show(kPlacement);
    EXPECT_TRUE(notices.lines.empty());  // never inside the call
    scheduler.Tick(0.25);
    ads.Initialize("votebank-local", true);
    ads.Load(kPlacement);
    scheduler.RunFor(1.25, 0.25);
    ads.Show(kPlacement);
    // The first Show already counts as showing although its start notice has not arrived, so this
    // one is refused. Both answers come in the same frame, in call order.
    ads.Show(kPlacement);
    scheduler.Tick(0.25);
    EXPECT_EQ(notices.lines, (std::vector<std::string>{
                                 "0.250 load failed Rewarded_Android: not initialized",
                                 "0.250 init failed: no game identifier",
                                 "0.250 show failed Rewarded_Android: not ready",
                                 "0.500 initialized",
                                 "1.500 loaded Rewarded_Android",
                                 "1.750 start Rewarded_Android",
                                 "1.750 show failed Rewarded_Android: another ad is showing",
                             }));
    // A detached listener hears nothing more, though the video still ends.
    ads.SetListener(nullptr);
    // The video shown at 1.5 s ends at 3.5 s, well inside this run, which lasts until 4.75 s.
    scheduler.RunFor(3, 0.25);
    EXPECT_EQ(notices.lines.size(), 7u);
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace vb
