/*
 * Plays a lesson's lines as a small state machine driven by taps and a timer. StartDialogue loads
 * the lines and calls Next, which ends the dialogue or hands the line at sentenceID to Print;
 * TypeNext then reschedules itself until FinishTyping. The timer flag means a line is being typed,
 * and it decides whether a tap completes that line or starts another. Ending stops the taps but
 * leaves the box visible unless it is hidden separately.
 */
#include "game/tutorial/TutorialDialogueManager.h"

#include <array>

#include "game/tutorial/TutorialActivity_Base.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// Seconds per typed unit of the slow, normal and fast text speeds: the lesson box types a
// little quicker than the stories at each.
constexpr std::array<float, 3> kPrintSpeeds{0.048f, 0.03f, 0.015f};

}  // namespace

thread_local TutorialDialogueManager* TutorialDialogueManager::self_ = nullptr;

TutorialDialogueManager* TutorialDialogueManager::self() {
    return self_;
}

TutorialDialogueManager::TutorialDialogueManager(Scheduler& scheduler, ui::Templates& templates,
                                                 ui::Node* parent)
    : View(templates, kTemplate, parent),
      TextContent(Bind<ui::Text>("Dialogue/TextContent")),
      ClickDetection(Bind<ui::Button>("Dialogue/ClickDetection")),
      Dialogue(BindNode("Dialogue")),
      HintBtn(BindNode("Dialogue/HintBtn")),
      handles_(scheduler) {
    self_ = this;
    ClickDetection.onClick.Add([this] { Next(); });
    ClickDetection.node().SetActive(false);
    Dialogue.SetActive(false);
    HintBtn.SetActive(false);
}

TutorialDialogueManager::~TutorialDialogueManager() {
    // A newer instance may have taken over self_, and its pointer must survive this one.
    if (self_ == this) self_ = nullptr;
}

void TutorialDialogueManager::UseTextSpeed(PlayerSettings::TextSpeed speed) {
    instant_ = speed == PlayerSettings::TextSpeed::Instant;
    // Instant has to stay away from the table, which holds three entries; the other speeds index
    // it as 0 to 2.
    if (!instant_) printSpeed = kPrintSpeeds[static_cast<std::size_t>(speed)];
}

void TutorialDialogueManager::StartDialogue(const TutorialActivity_Base& activity) {
    // A line of the previous dialogue may still be typing; its pending step would otherwise write
    // into the new one.
    handles_.CancelAll();
    timer = false;
    ShowDialogue(true);
    Dialogue.SetPosition(activity.Position());
    _lines = activity.DialogueLines();
    sentenceID = 0;
    TextContent.text.clear();
    ClickDetection.node().SetActive(true);
    Next();
}

void TutorialDialogueManager::Next() {
    HintBtn.SetActive(false);
    if (sentenceID >= static_cast<int>(_lines.size())) {
        EndDialogue();
        return;
    }
    const std::string& line = _lines[static_cast<std::size_t>(sentenceID)];
    if (line == kStop || line == kHide) {
        // Read before the listeners run, because line refers into _lines and a StartDialogue call
        // would replace that.
        const bool hide = line == kHide;
        OnLineIdxShownEvent.Invoke(sentenceID);
        EndDialogue();
        if (hide) ShowDialogue(false);
        return;
    }
    Print(line);
}

void TutorialDialogueManager::Print(const std::string& line) {
    if (timer) {
        handles_.CancelAll();
        timer = false;
        TextContent.text = line;
        // Even on the last line this waits for another tap. With two plain lines, a tap during the
        // second sets sentenceID to 2, and the next tap makes Next end the dialogue.
        ++sentenceID;
        HintBtn.SetActive(true);
        return;
    }
    timer = true;
    OnLineIdxShownEvent.Invoke(sentenceID);
    Log::Info(line);
    typing_ = Utf16Text(line);
    TextContent.text.clear();
    charID = 0;
    TypeNext();
}

void TutorialDialogueManager::TypeNext() {
    if (!timer) return;
    // The finish comes one delay after the last unit: at 0.03 seconds, "ab" shows "a" at once,
    // "ab" after 0.03 and finishes after 0.06. An empty line finishes immediately.
    if (charID >= static_cast<int>(typing_.Length())) {
        FinishTyping();
        return;
    }
    charID = instant_ ? static_cast<int>(typing_.Length()) : charID + 1;
    TextContent.text = std::string(typing_.Prefix(static_cast<std::size_t>(charID)));
    handles_.After(instant_ ? 0 : printSpeed, [this] { TypeNext(); });
}

void TutorialDialogueManager::FinishTyping() {
    timer = false;
    ++sentenceID;
    // A closing STOP or HIDE counts as a line here, so the marker shows and a tap is needed to
    // reach it. Without one, the dialogue ends by itself.
    if (sentenceID < static_cast<int>(_lines.size())) {
        HintBtn.SetActive(true);
        return;
    }
    HintBtn.SetActive(false);
    EndDialogue();
}

void TutorialDialogueManager::ShowDialogue(bool show) {
    Dialogue.SetActive(show);
}

void TutorialDialogueManager::EndDialogue() {
    Log::Info("End Dialogue");
    ClickDetection.node().SetActive(false);
    OnDialogueEndedEvent.Invoke();
}

}  // namespace vb
