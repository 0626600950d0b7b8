#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdVideoCtrl.h"
#include "game/ads/AdsManager.h"
#include "game/app/GameManager.h"
#include "game/app/SceneManager.h"
#include "game/audio/BGMPlayer.h"
#include "game/audio/SFXPlayer.h"
#include "game/audio/SoundSettings.h"
#include "game/data/GameDataManager.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/UserDataManager.h"
#include "platform/ads/AdOutcomePolicy.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/clock/Scheduler.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"
#include "platform/ui/UIModel.h"

namespace vb {

class FileSystem;

// Everything that lives for a whole run of the game: the loop, the random generator, the
// resources and files, the content, the user's progress, the application controller and
// the music with its (silent) sound system, the rewarded ads of the local service, the UI
// with its templates and the scenes. The window, the simulator and the tests each build one;
// several may live on different threads.
class Game {
  public:
    struct Config {
        std::uint64_t seed = 0;
        // The packaged resources; empty means the folder the program was built with.
        std::string assets_dir;
        // The save files' file system; none means the machine's own.
        FileSystem* files = nullptr;
        // Templates already read by other games of the same assets; none reads its own.
        std::shared_ptr<ui::TemplateCache> templates{};
    };

    // The save files live in the data's folder (GameData::_data_folder).
    Game(std::shared_ptr<const GameData> data, Config config);
    explicit Game(std::shared_ptr<const GameData> data) : Game(std::move(data), Config()) {}
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    ui::Templates& templates() { return templates_; }
    ui::UIModel& ui() { return ui_; }
    FileSystem& files() { return *files_; }
    const GameData& gameData() const { return gameDataManager_.Data(); }
    GameDataManager& gameDataManager() { return gameDataManager_; }
    UserDataManager& userData() { return userData_; }
    GameManager& gameManager() { return gameManager_; }
    SceneManager& scenes() { return scenes_; }
    BGMPlayer& bgm() { return bgm_; }
    SFXPlayer& sfx() { return sfx_; }
    // The player's settings, in the save folder: the window loads them (LoadPlayerSettings),
    // other games keep the first ones (full volumes, the normal opponent).
    PlayerSettings& playerSettings() { return playerSettings_; }
    const PlayerSettings& playerSettings() const { return playerSettings_; }
    SoundSettings& soundSettings() { return soundSettings_; }
    // Reads the player's settings and applies their volumes.
    void LoadPlayerSettings();
    AdsManager& ads() { return *ads_; }
    // None when the ad settings could not be read: the game then has no ads.
    LocalAdsService* adsService() { return adsService_.get(); }
    // New ads from settings in place of the configuration file's, before any ad is shown.
    // Every ad is watched to the end unless the service's policy says otherwise (a window
    // lets the player skip).
    void UseAds(const AdsSettings& settings);
    // The silent sound system the players use unless the window attaches its own.
    SilentAudioBackend& silentAudio() { return audio_; }

    // Opens a web address in the system's browser; without a browser (headless) it is logged.
    void OpenURL(const std::string& url);
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

  private:
    void MakeAds();

    Scheduler scheduler_;
    Random random_;
    Resources resources_;
    ui::Templates templates_;
    ui::UIModel ui_;
    // Plays nothing but knows when a clip ends; the window attaches its own.
    SilentAudioBackend audio_;
    std::unique_ptr<FileSystem> own_files_;
    FileSystem* files_;
    GameDataManager gameDataManager_;
    UserDataManager userData_;
    BGMPlayer bgm_;
    SFXPlayer sfx_;
    PlayerSettings playerSettings_;
    SoundSettings soundSettings_;
    std::unique_ptr<LocalAdsService> adsService_;
    std::unique_ptr<AdsManager> ads_;
    std::unique_ptr<AdVideoCtrl> adVideo_;
    SceneManager scenes_;
    GameManager gameManager_;
    std::function<void(const std::string&)> urlOpener_;
};

}  // namespace vb
