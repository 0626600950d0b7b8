/*
 * Runs the settings panel: volume rows, choice rows, book information and the replay of the
 * tutorial. The constructor binds the nodes and hooks the buttons, so later work starts from a
 * click or a call to show the panel. A minus or plus press goes through a step method, which
 * changes the stored setting and then redraws the label from the store, so the panel keeps no copy
 * of the values. Row arrays and enums are matched by position.
 */
#include "game/app/SettingsCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/app/Game.h"

namespace vb {

namespace {

using Values = PlayerSettings::Values;

// Index i is cast to Choice and also picks the slot in ChoiceValue, so this order must follow that
// enum.
constexpr std::array<const char*, 6> kChoiceRows{"TextSpeed",    "AutoAdvance",   "AutoDelay",
                                                 "OpponentPace", "OpponentLevel", "LargeText"};
// The label tables are indexed by the enum's number, and their sizes set the upper limit for
// stepping. A new enum value needs its label at the same position.
constexpr std::array<const char*, 4> kTextSpeeds{"慢", "普通", "快", "立即"};
constexpr std::array<const char*, 3> kPaces{"觀看", "加快", "略過"};
constexpr std::array<const char*, 2> kLevels{"普通", "困難"};
constexpr int kAutoDelayStep = 5;  // half a second

// Moves an enum's value by within its count of values.
template <typename Enum>
Enum Stepped(Enum value, int by, std::size_t count) {
    // Stops at both ends instead of wrapping: with 3 paces, 2 plus 1 gives 3 and is held at 2,
    // while 0 minus 1 is held at 0.
    const int next = std::clamp(static_cast<int>(value) + by, 0, static_cast<int>(count) - 1);
    return static_cast<Enum>(next);
}

}  // namespace

SettingsCtrl::SettingsCtrl(Game& game, ui::Node& parent, ui::Node* settingsBtn, std::string url)
    : View(game.templates(), kTemplate, &parent),
      BookInfo(BindNode("Settings/BookInfo")),
      Scroll(BindNode("Settings/Scroll")),
      Settings(BindNode("")),
      BookBtn(BindNode("Settings/Scroll/BookBtn")),
      link(Bind<ui::Button>("Settings/Scroll/LinkBtn"), std::move(url),
           [&game](const std::string& address) { game.OpenURL(address); }),
      TutorialBtn(Bind<ui::Button>("Settings/Scroll/TutorialBtn")),
      TutorialNote(BindNode("Settings/Scroll/TutorialNote")),
      TutorialConfirm(BindNode("Settings/TutorialConfirm")),
      game_(game),
      sound_(game.soundSettings()) {
    // A null settingsBtn is allowed: the panel then has no opening button of its own and is opened
    // through ShowSettings.
    if (settingsBtn != nullptr) {
        SettingsBtn = std::make_unique<ButtonClickOnce>(*settingsBtn);
        SettingsBtn->onClick().Add([this] { ShowSettings(true); });
    }
    BookBtn.onClick().Add([this] { ShowBookInfo(true); });
    Bind<ui::Button>("Settings/BackBtn").onClick.Add([this] { ClickBackBtn(); });
    constexpr std::array<const char*, 3> rows{"MasterVolume", "MusicVolume", "EffectsVolume"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The position in rows becomes the Volume value, so the two orders must agree.
        const auto volume = static_cast<SoundSettings::Volume>(i);
        const std::string row = std::string("Settings/Scroll/") + rows[i];
        Bind<ui::Button>(row + "/Minus").onClick.Add([this, volume] { StepVolume(volume, -1); });
        Bind<ui::Button>(row + "/Plus").onClick.Add([this, volume] { StepVolume(volume, 1); });
        VolumeValue[i] = &Bind<ui::Text>(row + "/Value");
        ShowVolume(volume);
    }
    for (std::size_t i = 0; i < kChoiceRows.size(); ++i) {
        const auto choice = static_cast<Choice>(i);
        const std::string row = std::string("Settings/Scroll/") + kChoiceRows[i];
        Bind<ui::Button>(row + "/Minus").onClick.Add([this, choice] { StepChoice(choice, -1); });
        Bind<ui::Button>(row + "/Plus").onClick.Add([this, choice] { StepChoice(choice, 1); });
        ChoiceValue[i] = &Bind<ui::Text>(row + "/Value");
    }
    // Waits until the loop is done because it writes through all six ChoiceValue pointers,
    // whichever row changed.
    ShowChoices();
    TutorialBtn.onClick.Add([this] { AskReplayTutorial(); });
    Bind<ui::Button>("Settings/TutorialConfirm/Box/YesBtn").onClick.Add([this] {
        ReplayTutorial();
    });
    Bind<ui::Button>("Settings/TutorialConfirm/Box/NoBtn").onClick.Add([this] {
        TutorialConfirm.SetActive(false);
    });
    BookInfo.SetActive(false);
    Settings.SetActive(false);
}

void SettingsCtrl::StepVolume(SoundSettings::Volume volume, int by) {
    sound_.Step(volume, by);
    ShowVolume(volume);
}

void SettingsCtrl::ShowVolume(SoundSettings::Volume volume) {
    // Multiplies before dividing, since whole-number division would turn a level below kFull into
    // 0.
    VolumeValue[static_cast<std::size_t>(volume)]->text =
        fmt::format("{}%", sound_.Get(volume) * 100 / SoundSettings::kFull);
}

void SettingsCtrl::StepChoice(Choice choice, int by) {
    // Edits a copy, so the stored settings change only when the whole set is handed to Set below.
    Values v = game_.playerSettings().Get();
    switch (choice) {
        case TEXT_SPEED:
            v.text_speed = Stepped(v.text_speed, by, kTextSpeeds.size());
            break;
        case AUTO_ADVANCE:
            // Plus turns it on and minus turns it off; pressing the same side again changes
            // nothing.
            v.auto_advance = by > 0;
            break;
        case AUTO_DELAY:
            // Counted in tenths of a second: 20 and one plus press make 25, shown as 2.5.
            v.auto_delay += by * kAutoDelayStep;
            break;
        case OPPONENT_PACE:
            v.opponent_pace = Stepped(v.opponent_pace, by, kPaces.size());
            break;
        case OPPONENT_LEVEL:
            v.opponent_level = Stepped(v.opponent_level, by, kLevels.size());
            break;
        case LARGE_TEXT:
            v.large_text = by > 0;
            break;
    }
    game_.playerSettings().Set(v);
    ShowChoices();
}

void SettingsCtrl::ShowChoices() {
    const Values& v = game_.playerSettings().Get();
    ChoiceValue[TEXT_SPEED]->text = kTextSpeeds[static_cast<std::size_t>(v.text_speed)];
    ChoiceValue[AUTO_ADVANCE]->text = v.auto_advance ? "開啟" : "關閉";
    ChoiceValue[AUTO_DELAY]->text = fmt::format("{:.1f} 秒", v.auto_delay / 10.0);
    ChoiceValue[OPPONENT_PACE]->text = kPaces[static_cast<std::size_t>(v.opponent_pace)];
    ChoiceValue[OPPONENT_LEVEL]->text = kLevels[static_cast<std::size_t>(v.opponent_level)];
    ChoiceValue[LARGE_TEXT]->text = v.large_text ? "開啟" : "關閉";
}

void SettingsCtrl::AskReplayTutorial() {
    TutorialConfirm.SetActive(true);
}

void SettingsCtrl::ReplayTutorial() {
    // Cleared before Save so that the emptied record is what gets saved. ShowTutorial then finds
    // it empty and disables the button.
    game_.userData().Data().TutorialRecord().clear();
    game_.gameManager().Save();
    TutorialConfirm.SetActive(false);
    TutorialNote.SetActive(true);
    ShowTutorial();
}

void SettingsCtrl::ShowTutorial() {
    // Nothing to forget: the lessons are taught anyway.
    TutorialBtn.interactable = !game_.userData().Data().TutorialRecord().empty();
}

void SettingsCtrl::ShowSettings(bool show) {
    Settings.SetActive(show);
    if (show) {
        // The note from an earlier replay request lasts until the panel is next opened.
        TutorialNote.SetActive(false);
        ShowTutorial();
    }
    // The opening button is reset on closing, not on opening, and is skipped when none was given.
    if (!show && SettingsBtn) SettingsBtn->ResetClick(true);
}

void SettingsCtrl::ShowBookInfo(bool show) {
    // Remembered for ClickBackBtn, which uses it to choose between leaving the book page and
    // closing the panel.
    _bookInfoShown = show;
    BookInfo.SetActive(show);
    Scroll.SetActive(!show);
    if (!show) BookBtn.ResetClick(true);
}

void SettingsCtrl::ClickBackBtn() {
    // Back closes one layer per press, topmost first: the confirmation box, then the book page,
    // then the panel itself.
    if (TutorialConfirm.activeSelf()) {
        TutorialConfirm.SetActive(false);
    } else if (_bookInfoShown) {
        ShowBookInfo(false);
    } else {
        ShowSettings(false);
    }
}

}  // namespace vb
