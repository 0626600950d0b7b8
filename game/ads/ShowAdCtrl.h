#pragma once

#include <string_view>

#include "platform/ads/RewardedAdsService.h"
#include "platform/events/Event.h"

namespace vb {

class ButtonClickOnce;

// The control on an ad button: shows one rewarded video and tells its owner whether it was
// watched to the end. It talks to the ads service directly until the ads manager takes that
// over; without a service the button stays non-interactable.
class ShowAdCtrl : public RewardedAdsListener {
  public:
    static constexpr std::string_view placement = "Rewarded_Android";

    // The service may be none; it must outlive the control.
    ShowAdCtrl(ButtonClickOnce& button, RewardedAdsService* service);
    ~ShowAdCtrl() override;
    ShowAdCtrl(const ShowAdCtrl&) = delete;
    ShowAdCtrl& operator=(const ShowAdCtrl&) = delete;

    ButtonClickOnce& button;
    // Whether the ad was watched to the end; every listener is dropped after each ad.
    Event<bool> OnWatchedAdEvent{true};

    // The button is interactable exactly when an ad is ready.
    void SetupAds();
    // Shows an ad; one that cannot be shown counts as not watched.
    void ShowAd();
    void OnWatchedAd(bool watched);

    void OnShowComplete(std::string_view placement, AdShowCompletion result) override;
    void OnShowFailure(std::string_view placement, std::string_view message) override;

  private:
    void Finish(bool watched);

    RewardedAdsService* service_;
    bool showing_ = false;
};

}  // namespace vb
