#include "game/app/SettingsCtrl.h"

#include <fmt/format.h>

#include "game/app/Game.h"

namespace vb {

SettingsCtrl::SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url)
    : View(game.templates(), kTemplate, &parent),
      BookInfo(BindNode("Settings/BookInfo")),
      Scroll(BindNode("Settings/Scroll")),
      Settings(BindNode("")),
      BookBtn(BindNode("Settings/Scroll/BookBtn")),
      link(Bind<ui::Button>("Settings/Scroll/LinkBtn"), std::move(url),
           [&game](const std::string& address) { game.OpenURL(address); }),
      sound_(game.soundSettings()) {
    if (settingsBtn != nullptr) {
        SettingsBtn = std::make_unique<ButtonClickOnce>(*settingsBtn);
        SettingsBtn->onClick().Add([this] { ShowSettings(true); });
    }
    BookBtn.onClick().Add([this] { ShowBookInfo(true); });
    Bind<ui::Button>("Settings/BackBtn").onClick.Add([this] { ClickBackBtn(); });
    constexpr std::array<const char*, 3> rows{"MasterVolume", "MusicVolume", "EffectsVolume"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto volume = static_cast<SoundSettings::Volume>(i);
        const std::string row = std::string("Settings/Scroll/") + rows[i];
        Bind<ui::Button>(row + "/Minus").onClick.Add([this, volume] { StepVolume(volume, -1); });
        Bind<ui::Button>(row + "/Plus").onClick.Add([this, volume] { StepVolume(volume, 1); });
        VolumeValue[i] = &Bind<ui::Text>(row + "/Value");
        ShowVolume(volume);
    }
    BookInfo.SetActive(false);
    Settings.SetActive(false);
}

void SettingsCtrl::StepVolume(SoundSettings::Volume volume, int by) {
    sound_.Step(volume, by);
    ShowVolume(volume);
}

void SettingsCtrl::ShowVolume(SoundSettings::Volume volume) {
    VolumeValue[static_cast<std::size_t>(volume)]->text =
        fmt::format("{}%", sound_.Get(volume) * 100 / SoundSettings::kFull);
}

void SettingsCtrl::ShowSettings(bool show) {
    Settings.SetActive(show);
    if (!show && SettingsBtn) SettingsBtn->ResetClick(true);
}

void SettingsCtrl::ShowBookInfo(bool show) {
    _bookInfoShown = show;
    BookInfo.SetActive(show);
    Scroll.SetActive(!show);
    if (!show) BookBtn.ResetClick(true);
}

void SettingsCtrl::ClickBackBtn() {
    if (_bookInfoShown) {
        ShowBookInfo(false);
    } else {
        ShowSettings(false);
    }
}

}  // namespace vb
