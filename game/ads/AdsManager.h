#pragma once

#include <string_view>

#include "platform/ads/RewardedAdsService.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"

namespace vb {

struct AdsSettings;

// The one wrapper around the rewarded-video service for the whole run. It knows whether an
// ad is ready, shows one, and tells the listeners of that ad whether it was watched to the
// end; every ad finished during a stage also earns the user one black-market point.
class AdsManager : public RewardedAdsListener {
  public:
    static constexpr std::string_view placement = "Rewarded_Android";

    // service none: the device has no ads and the ad buttons stay non-interactable. The
    // service must outlive the manager.
    AdsManager(Scheduler& scheduler, RewardedAdsService* service, const AdsSettings& settings);
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // The live instance of this thread.
    static AdsManager* self();

    // Whether the ad being shown was watched to the end; its listeners go after each result.
    Event<bool> OnWatchedAdEvent{true};
    // Every frame: whether an ad is ready.
    Event<bool> OnAdsReadyEvent;
    bool ads_ready = false;

    bool IsSupported() const { return service_ != nullptr && service_->IsSupported(); }
    // Hears the service from now on, or stops.
    void OnEnable();
    void OnDisable();

    void Update();
    // An ad that cannot be shown reports false on the next frame.
    void ShowAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(std::string_view message) override;
    void OnAdLoaded(std::string_view ad) override;
    void OnAdFailedToLoad(std::string_view ad, std::string_view message) override;
    void OnShowStart(std::string_view ad) override;
    void OnShowComplete(std::string_view ad, AdShowCompletion result) override;
    void OnShowFailure(std::string_view ad, std::string_view message) override;

  private:
    void Start();
    void Finished(bool finished);
    void Error(std::string_view message) const;

    RewardedAdsService* service_;
    std::string game_id_;
    bool test_mode_;
    HandleGroup handles_;
    bool enabled_ = false;
    bool showing_ = false;
    static thread_local AdsManager* self_;
};

}  // namespace vb
