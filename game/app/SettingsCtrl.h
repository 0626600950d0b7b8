#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/app/ButtonClickOnce.h"
#include "game/app/LinkCtrl.h"
#include "game/audio/SoundSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace vb {

class Game;

// The settings panel: the scroll of settings with the three volumes and the link and book
// buttons, or the book's information in the scroll's place. The back button closes the book
// first, then the panel.
class SettingsCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/Settings";

    // settingsBtn (none: no way to open it) opens the panel; url is the link's address.
    SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url);

    void ShowSettings(bool show);
    void ShowBookInfo(bool show);
    void ClickBackBtn();
    // A tenth more (by 1) or less (by -1) of one volume, heard at once and kept.
    void StepVolume(SoundSettings::Volume volume, int by);

    ui::Node& BookInfo;
    ui::Node& Scroll;
    ui::Node& Settings;
    ButtonClickOnce BookBtn;
    std::unique_ptr<ButtonClickOnce> SettingsBtn;
    bool _bookInfoShown = false;
    LinkCtrl link;
    // The percentage shown beside each volume's buttons.
    std::array<ui::Text*, 3> VolumeValue{};

  private:
    void ShowVolume(SoundSettings::Volume volume);

    SoundSettings& sound_;
};

}  // namespace vb
