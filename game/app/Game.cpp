/*
 * Builds the services that last a whole run and connects them: the sound players to the silent
 * backend, the scene manager to a factory that makes scenes by name, and the ads to their local
 * service. Members are constructed in the order the header declares them, so an initializer may
 * rely only on members declared before its own.
 */
#include "game/app/Game.h"

#include "game/app/GameScenes.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"

namespace vb {

// A file system passed in the config is borrowed and must outlive the game; otherwise own_files_
// owns one and files_ points to it.
Game::Game(std::shared_ptr<const GameData> data, Config config)
    : random_(config.seed),
      resources_(config.assets_dir.empty() ? Resources() : Resources(config.assets_dir)),
      templates_(resources_, std::move(config.templates)),
      audio_(scheduler_, resources_),
      own_files_(config.files == nullptr ? std::make_unique<RealFileSystem>() : nullptr),
      files_(config.files != nullptr ? config.files : own_files_.get()),
      gameDataManager_(std::move(data)),
      userData_(*files_, gameDataManager_.Data()),
      sfx_(scheduler_),
      playerSettings_(*files_, gameDataManager_.Data()._data_folder),
      soundSettings_(playerSettings_, bgm_, sfx_),
      scenes_(scheduler_,
              [this](const std::string& name) { return GameScenes::Make(*this, name); }),
      gameManager_(*this) {
    bgm_.SetBackend(&audio_);
    sfx_.SetBackend(&audio_);
    MakeAds();
}

void Game::MakeAds() {
    AdsSettings settings;
    if (JsonResult read = AdsSettings::Load(resources_, settings); !read.ok) {
        Log::Errorf("No rewarded ads: {}", read.error);
        // A manager without a service is still made, because ads() dereferences ads_
        // unconditionally.
        ads_ = std::make_unique<AdsManager>(scheduler_, nullptr, settings);
        return;
    }
    UseAds(settings);
}

void Game::UseAds(const AdsSettings& settings) {
    // Both were given the old service, so they go before it is replaced.
    adVideo_.reset();
    ads_.reset();
    adsService_ = std::make_unique<LocalAdsService>(scheduler_, settings,
                                                    AdOutcomePolicy::Always(AdOutcome::Finish));
    ads_ = std::make_unique<AdsManager>(scheduler_, adsService_.get(), settings);
    adVideo_ = std::make_unique<AdVideoCtrl>(scheduler_, templates_, ui_, *adsService_);
}

void Game::LoadPlayerSettings() {
    playerSettings_.Load();
    soundSettings_.Apply();
}

void Game::OpenURL(const std::string& url) {
    if (urlOpener_) {
        urlOpener_(url);
    } else {
        Log::Infof("Open {}", url);
    }
}

// The scene goes while the controller it may call still exists.
Game::~Game() {
    // Members are destroyed in reverse order, which would take gameManager_ before scenes_ without
    // this call.
    scenes_.Close();
}

}  // namespace vb
