#include "game/ads/ShowAdCtrl.h"

#include "platform/ui/ButtonClickOnce.h"

namespace vb {

ShowAdCtrl::ShowAdCtrl(ButtonClickOnce& button) : button(button) {
    SetupAds();
}

ShowAdCtrl::~ShowAdCtrl() = default;

void ShowAdCtrl::SetupAds() {
    button.interactable(false);
    AdsManager* ads = AdsManager::self();
    if (ads == nullptr) return;
    if (!ready_.Active()) {
        ready_ = ads->OnAdsReadyEvent.Subscribe([this](bool ready) { OnAdsReady(ready); });
    }
    // An ad already waiting need not wait for the next frame's word.
    if (ads->ads_ready) OnAdsReady(true);
}

void ShowAdCtrl::OnDisable() {
    ready_.Reset();
    watched_.Reset();
}

void ShowAdCtrl::OnAdsReady(bool ready) {
    button.interactable(ready);
    OnAdsReadyEvent.Invoke(ready);
}

void ShowAdCtrl::ShowAd() {
    AdsManager* ads = AdsManager::self();
    if (ads == nullptr) return;
    // Grey until the next ad is ready: a second tap cannot start a second ad.
    button.interactable(false);
    // The manager drops its listeners after each ad; this one goes with the control.
    watched_ = ads->OnWatchedAdEvent.Subscribe([this](bool watched) { OnWatchedAd(watched); });
    ads->ShowAd();
}

void ShowAdCtrl::OnWatchedAd(bool watched) {
    OnWatchedAdEvent.Invoke(watched);
}

}  // namespace vb
