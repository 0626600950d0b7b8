#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/app/LinkCtrl.h"
#include "game/audio/SoundSettings.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace vb {

class Game;

// The settings panel: the scroll of settings (the three volumes, the stories' text speed and
// auto mode with its pause, the opponent's pace and level, the tutorial again, the link and
// book buttons), or the book's information in the scroll's place. Every change is applied
// and kept at once. The back button closes the tutorial's question or the book first, then
// the panel.
class SettingsCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/Settings";

    // A row of a choice with buttons for the one before and after it.
    enum Choice { TEXT_SPEED, AUTO_ADVANCE, AUTO_DELAY, OPPONENT_PACE, OPPONENT_LEVEL, LARGE_TEXT };

    // settingsBtn (none: no way to open it) opens the panel; url is the link's address.
    SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url);

    void ShowSettings(bool show);
    void ShowBookInfo(bool show);
    void ClickBackBtn();
    // A tenth more (by 1) or less (by -1) of one volume, heard at once and kept.
    void StepVolume(SoundSettings::Volume volume, int by);
    // The next (by 1) or previous (by -1) value of a choice, kept at once; the choices stop
    // at their ends.
    void StepChoice(Choice choice, int by);
    // Asks whether to clear the lesson record; ReplayTutorial on yes.
    void AskReplayTutorial();
    // Forgets every lesson seen, so each is taught again, and saves the progress.
    void ReplayTutorial();

    ui::Node& BookInfo;
    ui::Node& Scroll;
    ui::Node& Settings;
    ButtonClickOnce BookBtn;
    std::unique_ptr<ButtonClickOnce> SettingsBtn;
    bool _bookInfoShown = false;
    LinkCtrl link;
    // The percentage shown beside each volume's buttons.
    std::array<ui::Text*, 3> VolumeValue{};
    // The value shown in each choice's row.
    std::array<ui::Text*, 6> ChoiceValue{};
    ui::Button& TutorialBtn;
    ui::Node& TutorialNote;
    ui::Node& TutorialConfirm;

  private:
    void ShowVolume(SoundSettings::Volume volume);
    void ShowChoices();
    void ShowTutorial();

    Game& game_;
    SoundSettings& sound_;
};

}  // namespace vb
