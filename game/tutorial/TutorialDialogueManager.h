#pragma once

#include <string>
#include <vector>

#include "game/progress/PlayerSettings.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/text/Utf16Text.h"
#include "platform/ui/View.h"

namespace vb {

class TutorialActivity_Base;

// Types a lesson's lines into the tutorial box, one UTF-16 unit at a time. A tap while a
// line is typed shows it whole; the next tap goes on. "STOP" ends the dialogue and keeps
// the box, "HIDE" ends it and hides the box.
class TutorialDialogueManager : public ui::View {
  public:
    static constexpr const char* kTemplate = "Tutorial/TutorialDialogue";
    static constexpr const char* kStop = "STOP";
    static constexpr const char* kHide = "HIDE";

    TutorialDialogueManager(Scheduler& scheduler, ui::Templates& templates, ui::Node* parent);
    ~TutorialDialogueManager() override;

    // The live instance of this thread.
    static TutorialDialogueManager* self();

    Event<> OnDialogueEndedEvent;
    ui::Text& TextContent;
    // Takes the taps that move the dialogue on.
    ui::Button& ClickDetection;
    ui::Node& Dialogue;
    // The next-line marker.
    ui::Node& HintBtn;
    Event<int> OnLineIdxShownEvent;
    bool timer = false;
    int sentenceID = 0;
    int charID = 0;
    float printSpeed = 0.03f;
    std::vector<std::string> _lines;

    // Types at the speed the player chose; instant shows each line whole, going on as a
    // typed line does once it is whole.
    void UseTextSpeed(PlayerSettings::TextSpeed speed);
    void StartDialogue(const TutorialActivity_Base& activity);
    void Next();
    void ShowDialogue(bool show);
    void EndDialogue();

  private:
    void Print(const std::string& line);
    void TypeNext();
    void FinishTyping();

    HandleGroup handles_;
    Utf16Text typing_{""};
    bool instant_ = false;
    static thread_local TutorialDialogueManager* self_;
};

}  // namespace vb
