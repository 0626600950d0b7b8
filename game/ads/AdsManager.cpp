/*
 * Runs one rewarded video at a time, from the request to the verdict its listeners hear. Readiness
 * is polled every frame and sent out, while the service's callbacks start loads and report how a
 * shown ad went. Each way an ad can end, watched, failed or impossible to show, goes through
 * Finished(), which lowers the flag that ShowAd() raised.
 */
#include "game/ads/AdsManager.h"

#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/ads/AdsSettings.h"
#include "platform/log/Log.h"

namespace vb {

thread_local AdsManager* AdsManager::self_ = nullptr;

AdsManager* AdsManager::self() {
    return self_;
}

AdsManager::AdsManager(Scheduler& scheduler, RewardedAdsService* service,
                       const AdsSettings& settings)
    : service_(service),
      game_id_(settings.game_id),
      test_mode_(settings.test_mode),
      handles_(scheduler) {
    self_ = this;
    handles_.EveryFrame([this](double) { Update(); });
    Start();
}

AdsManager::~AdsManager() {
    // The service outlives the manager, so it must lose its listener pointer here.
    OnDisable();
    if (self_ == this) self_ = nullptr;
}

void AdsManager::Start() {
    if (!IsSupported()) return;
    ads_ready = false;
    // A fresh service gets its first load from OnInitializationComplete(); one that is already
    // initialized is loaded directly.
    if (!service_->IsInitialized()) {
        service_->Initialize(game_id_, test_mode_);
        Log::Info("initialize");
    } else {
        service_->Load(placement);
    }
    OnEnable();
}

void AdsManager::OnEnable() {
    // Without support enabled_ stays false, which sends ShowAd() down its next-frame path.
    if (!IsSupported() || enabled_) return;
    enabled_ = true;
    service_->SetListener(this);
}

void AdsManager::OnDisable() {
    if (!enabled_) return;
    enabled_ = false;
    service_->SetListener(nullptr);
}

void AdsManager::Update() {
    // Polling only raises the flag; OnShowStart() lowers it again.
    if (!ads_ready && IsSupported() && service_->IsReady(placement)) ads_ready = true;
    OnAdsReadyEvent.Invoke(ads_ready);
}

void AdsManager::ShowAd() {
    // One ad at a time: its listeners, new ones included, hear how it ended.
    if (showing_) return;
    Log::Info("watch ad");
    if (UserDataManager* user = UserDataManager::self()) user->IsWatchingAd(true);
    showing_ = true;
    // The result waits a frame so that ShowAd() returns before its listeners run. As showing_ is
    // already set, further calls in that frame are ignored.
    if (!IsSupported() || !enabled_) {
        handles_.NextFrame([this] { Finished(false); });
        return;
    }
    service_->Show(placement);
}

void AdsManager::OnInitializationComplete() {
    service_->Load(placement);
}

void AdsManager::OnInitializationFailed(std::string_view message) {
    Error(message);
}

void AdsManager::OnAdLoaded(std::string_view ad) {
    if (ad == placement) ads_ready = true;
}

void AdsManager::OnAdFailedToLoad(std::string_view, std::string_view message) {
    Error(message);
}

void AdsManager::OnShowStart(std::string_view) {
    ads_ready = false;
}

void AdsManager::OnShowComplete(std::string_view, AdShowCompletion result) {
    Finished(result == AdShowCompletion::Finished);
}

// A video that cannot be played ends its ad as not watched, so no button waits for ever.
void AdsManager::OnShowFailure(std::string_view, std::string_view message) {
    Error(message);
    Finished(false);
}

void AdsManager::Finished(bool finished) {
    // A second ending for the same ad, such as a failure after a completion, stops here and adds
    // no second result.
    if (!showing_) return;
    showing_ = false;
    if (UserDataManager* user = UserDataManager::self()) user->IsWatchingAd(false);
    Log::Infof("ad finished :{}", finished ? "True" : "False");
    StageManager* sm = StageManager::self();
    if (PlayerSessionDataManager* pm = sm ? sm->GetPlayerData(0) : nullptr) {
        pm->AddBlackMarketPoint(finished);
    }
    // A shown ad is used up: the next one loads now.
    if (IsSupported() && enabled_) service_->Load(placement);
    // Invoked last, with showing_ already down, so a listener may call ShowAd() from inside its
    // callback.
    OnWatchedAdEvent.Invoke(finished);
}

void AdsManager::Error(std::string_view message) const {
    Log::Errorf("Ads Error:{}", message);
}

}  // namespace vb
