#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/PlayerSettings.h"
#include "game/story/StoryStep.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/ui/Node.h"

namespace vb {

class Resources;

// What the story player and the opening briefing share: script lines, a sentence box typed
// one UTF-16 unit at a time, the tap area with its hint marker, skip mode and End.
class TypedDialogue {
  public:
    virtual ~TypedDialogue();
    TypedDialogue(const TypedDialogue&) = delete;
    TypedDialogue& operator=(const TypedDialogue&) = delete;

    // Raised once when the dialogue ends. A listener may destroy the dialogue.
    Event<> OnDialogueEndedEvent;
    // Every script line as it is played, for the transcript and tests.
    Event<const StoryStep&> OnStoryStepEvent;

    // Screen elements, bound from the templates.
    ui::Text* SpeakerName = nullptr;
    ui::Text* TextContent = nullptr;
    ui::Button* ClickDetection = nullptr;
    ui::Node* HintBtn = nullptr;
    ui::Button* SkipBtn = nullptr;
    ui::Button* EndBtn = nullptr;

    std::int32_t _skip = 0;
    bool timer = false;  // a sentence is being typed
    std::int32_t sentenceID = 0;
    std::int32_t charID = 0;
    std::string _speaker_name;
    float printSpeed = 0.05f;
    bool _auto = false;
    double autoDelay = 1.5;
    std::vector<std::string> storyLines;
    std::array<std::string, 2> skipBtnSprite{"Sprites/UI/Dialogue/Skip_Off",
                                             "Sprites/UI/Dialogue/Skip_On"};
    std::string endBtnClickedSprite = "Sprites/UI/Dialogue/End_Clicked";

    // Takes the script from a text instead of a resource; source names it in log lines.
    void SetStoryText(std::string_view text, std::string source);
    // Plays script lines until one needs waiting.
    virtual void Next() = 0;
    // Flips skip mode: every sentence whole, the next 0.1 s later.
    void Skip();
    // Auto mode on or off: once a sentence is typed whole, the next line comes autoDelay
    // seconds later unless a tap came first.
    void SetAuto(bool on);
    bool Auto() const { return _auto; }
    // Types every sentence whole at once (the fastest text speed).
    void SetInstantText(bool instant) { instant_ = instant; }
    // Types at the speed the player chose.
    void UseTextSpeed(PlayerSettings::TextSpeed speed);
    void ClickEndBtn();

    bool Ended() const { return ended_; }
    // Started and not ended: script lines are being played.
    bool Playing() const { return started_ && !ended_; }
    // The sentence is complete and a tap goes on.
    bool WaitingForTap() const;

  protected:
    struct Screen {
        ui::Text& speakerName;
        ui::Text& textContent;
        ui::Button& clickDetection;
        ui::Node& hintBtn;
        ui::Button& skipBtn;
        ui::Button& endBtn;
    };

    explicit TypedDialogue(Scheduler& scheduler);
    void Attach(const Screen& screen);

    // Reads a text resource into storyLines; logs "Failed to load story" when it is missing.
    bool LoadStory(const Resources& resources, const std::string& path);
    // StartDialogue has read the list lines; Next() plays nothing before.
    void MarkStarted() { started_ = true; }
    // Hides the hint, stops taps and drops the timed step in flight: Next() starts with it.
    void BeginStep();
    void TakeTaps(bool take);
    // Types the sentence, or shows it whole while typing or in skip mode.
    void PrintSentence(const std::string& sentence);
    // Next() after seconds, unless the dialogue has moved on meanwhile.
    void NextAfter(double seconds);
    std::function<void()> NextLater();
    // The script line being played (from 1), for log lines and steps.
    void SetLine(int number) { line_ = number; }
    // Raises the step of the line being played; problem names a part of it that did not play.
    void Report(StoryStepKind kind, const std::vector<std::string>& columns,
                std::string problem = {});
    // Logs a problem of the line being played.
    void Problem(const std::string& problem) const;
    // Logs the problem and reports the line as skipped.
    void Warn(const std::vector<std::string>& columns, const std::string& problem);
    // Ends once: OnEnding, the event, then OnEnded if the dialogue still exists.
    void EndDialogue();
    virtual void OnEnding() {}
    // Auto mode holds while this is true (something is read over the dialogue).
    virtual bool Paused() const { return false; }
    virtual void OnEnded() {}

    Scheduler& scheduler_;
    HandleGroup handles_;
    bool log_sentences_ = false;

  private:
    Routine Type(std::string sentence);
    void CompleteSentence();
    // In auto mode, the next line after the pause.
    void AutoNext();

    std::string source_;
    int line_ = 0;
    Scheduler::Handle typing_ = 0;
    Scheduler::Handle auto_ = 0;
    bool instant_ = false;
    std::uint64_t step_ = 0;  // counts steps, so a stale timed step does nothing
    bool started_ = false;
    bool ended_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vb
