#pragma once

#include <memory>
#include <string>

#include "game/app/ButtonClickOnce.h"
#include "game/app/LinkCtrl.h"
#include "platform/ui/View.h"

namespace vb {

class Game;

// The settings panel: the scroll of settings with the link and book buttons, or the book's
// information in the scroll's place. The back button closes the book first, then the panel.
class SettingsCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/Settings";

    // settingsBtn (none: no way to open it) opens the panel; url is the link's address.
    SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url);

    void ShowSettings(bool show);
    void ShowBookInfo(bool show);
    void ClickBackBtn();

    ui::Node& BookInfo;
    ui::Node& Scroll;
    ui::Node& Settings;
    ButtonClickOnce BookBtn;
    std::unique_ptr<ButtonClickOnce> SettingsBtn;
    bool _bookInfoShown = false;
    LinkCtrl link;
};

}  // namespace vb
