#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/ads/AdOutcomePolicy.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/RewardedAdsService.h"
#include "platform/clock/HandleGroup.h"
#include "platform/clock/Scheduler.h"

namespace vb {

// The game's own rewarded-ads service: no network. A loaded placement becomes ready after
// the settings' delay; showing it "plays" a video of the settings' length, which the viewer
// watches to the end or skips (a window draws the countdown and calls Skip()). The policy
// decides each ad's outcome in advance. Each notice arrives on the frame after what caused
// it. The scheduler must outlive the service.
class LocalAdsService : public RewardedAdsService {
  public:
    LocalAdsService(Scheduler& scheduler, const AdsSettings& settings, AdOutcomePolicy policy);

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::string_view game_id, bool test_mode) override;
    void Load(std::string_view placement) override;
    bool IsReady(std::string_view placement) const override { return ready_.contains(placement); }
    void Show(std::string_view placement) override;
    void SetListener(RewardedAdsListener* listener) override { listener_ = listener; }

    // What the viewer does with the ads shown from now on.
    void SetPolicy(AdOutcomePolicy policy) { policy_ = std::move(policy); }
    bool IsShowing() const { return showing_.has_value(); }
    // What is left of the video being shown, for its countdown.
    double SecondsLeft() const;
    // Ends the video being shown as skipped; false when none is.
    bool Skip();

  private:
    struct Showing {
        std::string placement;
        double ends_at;
        Scheduler::Handle end;
    };

    void Notify(std::function<void(RewardedAdsListener&)> notice);
    void Complete(AdShowCompletion result);

    Scheduler& scheduler_;
    HandleGroup handles_;
    double video_seconds_;
    double ready_delay_seconds_;
    AdOutcomePolicy policy_;
    RewardedAdsListener* listener_ = nullptr;
    bool initialized_ = false;
    std::set<std::string, std::less<>> loading_;
    std::set<std::string, std::less<>> ready_;
    std::optional<Showing> showing_;
};

}  // namespace vb
