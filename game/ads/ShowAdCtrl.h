#pragma once

#include <string_view>

#include "game/ads/AdsManager.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class ButtonClickOnce;

// The control on an ad button: keeps the button interactable exactly while an ad is ready,
// shows one through the ads manager and tells its owner whether it was watched to the end.
// Without an ads manager the button stays non-interactable.
class ShowAdCtrl {
  public:
    static constexpr std::string_view placement = AdsManager::placement;

    // Enabled at once (SetupAds).
    explicit ShowAdCtrl(ButtonClickOnce& button);
    ~ShowAdCtrl();
    ShowAdCtrl(const ShowAdCtrl&) = delete;
    ShowAdCtrl& operator=(const ShowAdCtrl&) = delete;

    ButtonClickOnce& button;
    // Whether the ad was watched to the end; every listener is dropped after each ad.
    Event<bool> OnWatchedAdEvent{true};
    // Passes the manager's readiness on.
    Event<bool> OnAdsReadyEvent;

    // The button goes grey until the manager says an ad is ready.
    void SetupAds();
    // Stops listening to the manager.
    void OnDisable();
    void OnAdsReady(bool ready);
    void ShowAd();
    void OnWatchedAd(bool watched);

  private:
    Subscription ready_;
    Subscription watched_;
};

}  // namespace vb
