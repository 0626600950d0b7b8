#include "game/ads/ShowAdCtrl.h"

#include "game/app/ButtonClickOnce.h"
#include "platform/log/Log.h"

namespace vb {

ShowAdCtrl::ShowAdCtrl(ButtonClickOnce& button, RewardedAdsService* service)
    : button(button), service_(service) {
    SetupAds();
}

ShowAdCtrl::~ShowAdCtrl() {
    if (showing_) service_->SetListener(nullptr);
}

void ShowAdCtrl::SetupAds() {
    button.interactable(service_ != nullptr && service_->IsReady(placement));
}

void ShowAdCtrl::ShowAd() {
    if (showing_) return;
    if (service_ == nullptr || !service_->IsReady(placement)) {
        OnWatchedAd(false);
        return;
    }
    Log::Info("watch ad");
    showing_ = true;
    service_->SetListener(this);
    service_->Show(placement);
}

void ShowAdCtrl::OnWatchedAd(bool watched) {
    OnWatchedAdEvent.Invoke(watched);
}

void ShowAdCtrl::OnShowComplete(std::string_view, AdShowCompletion result) {
    Finish(result == AdShowCompletion::Finished);
}

void ShowAdCtrl::OnShowFailure(std::string_view, std::string_view message) {
    Log::Errorf("Ads Error:{}", message);
    Finish(false);
}

void ShowAdCtrl::Finish(bool watched) {
    showing_ = false;
    service_->SetListener(nullptr);
    OnWatchedAd(watched);
}

}  // namespace vb
