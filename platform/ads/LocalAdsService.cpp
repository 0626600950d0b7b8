/*
 * Simulates rewarded ads with scheduler timers. Load moves a placement through loading_ into
 * ready_, Show takes it out again and fills showing_, and Complete empties showing_ when the
 * video's timer fires or Skip cuts in. Answers go through Notify, which puts them off to the next
 * frame, so a listener is not called from inside the request it made.
 */
#include "platform/ads/LocalAdsService.h"

#include <algorithm>

namespace vb {

LocalAdsService::LocalAdsService(Scheduler& scheduler, const AdsSettings& settings,
                                 AdOutcomePolicy policy)
    : scheduler_(scheduler),
      handles_(scheduler),
      video_seconds_(settings.video_seconds),
      ready_delay_seconds_(settings.ready_delay_seconds),
      policy_(std::move(policy)) {}

void LocalAdsService::Initialize(std::string_view game_id, bool /*test_mode*/) {
    if (initialized_) return;
    if (game_id.empty()) {
        Notify([](RewardedAdsListener& l) { l.OnInitializationFailed("no game identifier"); });
        return;
    }
    initialized_ = true;
    Notify([](RewardedAdsListener& l) { l.OnInitializationComplete(); });
}

void LocalAdsService::Load(std::string_view placement) {
    std::string name(placement);
    if (!initialized_) {
        Notify([name](RewardedAdsListener& l) { l.OnAdFailedToLoad(name, "not initialized"); });
        return;
    }
    // A placement that is already ready is confirmed without a second delay.
    if (ready_.contains(name)) {
        Notify([name](RewardedAdsListener& l) { l.OnAdLoaded(name); });
        return;
    }
    if (!loading_.insert(name).second) return;  // the load under way answers
    handles_.After(ready_delay_seconds_, [this, name] {
        loading_.erase(name);
        ready_.insert(name);
        Notify([name](RewardedAdsListener& l) { l.OnAdLoaded(name); });
    });
}

void LocalAdsService::Show(std::string_view placement) {
    std::string name(placement);
    const char* refusal = showing_         ? "another ad is showing"
                          : !IsReady(name) ? "not ready"
                                           : nullptr;
    if (!refusal) {
        // The ad is used up even if the policy then makes it fail. The refusals above leave ready_
        // alone and draw no outcome from the policy.
        ready_.erase(name);
        if (const AdOutcome outcome = policy_.Next(); outcome != AdOutcome::Fail) {
            const Scheduler::Handle end =
                handles_.After(video_seconds_, [this] { Complete(AdShowCompletion::Finished); });
            showing_ = Showing{name, scheduler_.Now() + video_seconds_, end};
            Notify([name](RewardedAdsListener& l) { l.OnShowStart(name); });
            // Queued after the OnShowStart notice; the completion notice takes one more frame
            // because Skip itself goes through Notify.
            if (outcome == AdOutcome::Skip) handles_.NextFrame([this] { Skip(); });
            return;
        }
        refusal = "the video could not be played";
    }
    // The refusal is a string literal, so the bare pointer stays valid until the notice is
    // delivered.
    Notify([name, refusal](RewardedAdsListener& l) { l.OnShowFailure(name, refusal); });
}

double LocalAdsService::SecondsLeft() const {
    return showing_ ? std::max(0.0, showing_->ends_at - scheduler_.Now()) : 0;
}

bool LocalAdsService::Skip() {
    if (!showing_) return false;
    // Left running, the end timer would later call Complete with showing_ empty, or end the next
    // video early.
    scheduler_.Cancel(showing_->end);
    Complete(AdShowCompletion::Skipped);
    return true;
}

// Needs showing_ to be set. The placement is moved out before the reset destroys it, and the
// notice carries its own copy.
void LocalAdsService::Complete(AdShowCompletion result) {
    std::string name = std::move(showing_->placement);
    showing_.reset();
    Notify([name, result](RewardedAdsListener& l) { l.OnShowComplete(name, result); });
}

void LocalAdsService::Notify(std::function<void(RewardedAdsListener&)> notice) {
    handles_.NextFrame([this, notice = std::move(notice)] {
        if (listener_) notice(*listener_);
    });
}

}  // namespace vb
