/*
 * Switches the settings panel between hidden, the scroll, and the book in the scroll's place.
 * Clicks bound in the constructor lead to ShowSettings, ShowBookInfo and ClickBackBtn, which share
 * _bookInfoShown to know what back should close.
 */
#include "game/app/SettingsCtrl.h"

#include "game/app/Game.h"

namespace vb {

SettingsCtrl::SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url)
    : View(game.templates(), kTemplate, &parent),
      BookInfo(BindNode("Settings/BookInfo")),
      Scroll(BindNode("Settings/Scroll")),
      Settings(BindNode("")),
      BookBtn(BindNode("Settings/Scroll/BookBtn")),
      link(Bind<ui::Button>("Settings/Scroll/LinkBtn"), std::move(url),
           [&game](const std::string& address) { game.OpenURL(address); }) {
    if (settingsBtn != nullptr) {
        SettingsBtn = std::make_unique<ButtonClickOnce>(*settingsBtn);
        SettingsBtn->onClick().Add([this] { ShowSettings(true); });
    }
    BookBtn.onClick().Add([this] { ShowBookInfo(true); });
    Bind<ui::Button>("Settings/BackBtn").onClick.Add([this] { ClickBackBtn(); });
    BookInfo.SetActive(false);
    Settings.SetActive(false);
}

void SettingsCtrl::ShowSettings(bool show) {
    Settings.SetActive(show);
    // The opening button is reset only on closing, and there may be none.
    if (!show && SettingsBtn) SettingsBtn->ResetClick(true);
}

void SettingsCtrl::ShowBookInfo(bool show) {
    // ClickBackBtn reads this flag, so the book should be shown and hidden through this method
    // only.
    _bookInfoShown = show;
    BookInfo.SetActive(show);
    Scroll.SetActive(!show);
    if (!show) BookBtn.ResetClick(true);
}

void SettingsCtrl::ClickBackBtn() {
    // With the book open, the first press brings the scroll back and the second hides the panel.
    if (_bookInfoShown) {
        ShowBookInfo(false);
    } else {
        ShowSettings(false);
    }
}

}  // namespace vb
