/*
 * Types sentences and decides when the next script line comes. A derived Next() opens a step with
 * BeginStep and hands its sentence to PrintSentence, which shows it whole or runs Type; both ways
 * finish in CompleteSentence, which shows the hint and, in auto mode, books the next line. Timed
 * calls carry the step number they were booked in and lapse once it has changed. EndDialogue
 * closes everything once.
 */
#include "game/story/TypedDialogue.h"

#include "game/story/StoryScript.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/Utf16Text.h"
#include "platform/text/Utf8.h"

namespace vb {

namespace {

// Seconds per typed unit of the slow, normal and fast text speeds.
constexpr std::array<float, 3> kPrintSpeeds{0.08f, 0.05f, 0.025f};

}  // namespace

TypedDialogue::TypedDialogue(Scheduler& scheduler) : scheduler_(scheduler), handles_(scheduler) {}

TypedDialogue::~TypedDialogue() = default;

void TypedDialogue::Attach(const Screen& screen) {
    SpeakerName = &screen.speakerName;
    TextContent = &screen.textContent;
    ClickDetection = &screen.clickDetection;
    HintBtn = &screen.hintBtn;
    SkipBtn = &screen.skipBtn;
    EndBtn = &screen.endBtn;
    ClickDetection->onClick.Add([this] { Next(); });
    SkipBtn->onClick.Add([this] { Skip(); });
    EndBtn->onClick.Add([this] { ClickEndBtn(); });
    HintBtn->SetActive(false);
    // No taps until a step allows them, so a click before the start can't call Next().
    TakeTaps(false);
}

void TypedDialogue::SetStoryText(std::string_view text, std::string source) {
    storyLines = StoryScript::SplitLines(text);
    source_ = std::move(source);
    for (std::size_t i = 0; i < storyLines.size(); ++i) {
        // A warning only: the line is kept, and Utf16Text replaces the bad bytes when it is shown.
        if (!Utf8::IsValid(storyLines[i])) {
            Log::Warningf("{} line {}: not valid UTF-8, its bad bytes show as U+FFFD", source_,
                          i + 1);
        }
    }
}

bool TypedDialogue::LoadStory(const Resources& resources, const std::string& path) {
    auto text = resources.LoadText(path);
    if (!text) {
        Log::Error("Failed to load story");
        return false;
    }
    SetStoryText(*text, path);
    return true;
}

bool TypedDialogue::WaitingForTap() const {
    return Playing() && HintBtn->activeSelf() && ClickDetection->interactable;
}

void TypedDialogue::Skip() {
    if (ended_) return;
    _skip = 1 - _skip;
    if (auto* image = SkipBtn->node().Get<ui::Image>()) image->sprite = skipBtnSprite[_skip];
    // While a sentence is typing, Type sees the flag at its next unit and calls Next() itself; a
    // call here as well would advance twice.
    if (!timer) Next();
}

void TypedDialogue::UseTextSpeed(PlayerSettings::TextSpeed speed) {
    SetInstantText(speed == PlayerSettings::TextSpeed::Instant);
    // The enum value is the index, so the speeds must keep the order of kPrintSpeeds. Instant
    // never gets here and leaves printSpeed as it was.
    if (!instant_) printSpeed = kPrintSpeeds[static_cast<std::size_t>(speed)];
}

void TypedDialogue::SetAuto(bool on) {
    _auto = on;
    scheduler_.Cancel(auto_);
    // Covers a sentence that was already complete when auto mode came on; later ones are booked by
    // CompleteSentence.
    if (_auto && WaitingForTap()) AutoNext();
}

void TypedDialogue::AutoNext() {
    scheduler_.Cancel(auto_);
    auto_ = handles_.After(autoDelay, [this, step = step_] {
        // Checked when the delay is over, not when it is booked: a tap, a pause or auto mode going
        // off in between makes this call do nothing.
        if (step == step_ && _auto && !Paused() && WaitingForTap()) Next();
    });
}

void TypedDialogue::ClickEndBtn() {
    if (ended_) return;
    if (auto* image = EndBtn->node().Get<ui::Image>()) image->sprite = endBtnClickedSprite;
    EndDialogue();
}

void TypedDialogue::BeginStep() {
    // A call booked in step 4 finds step 5 after a tap and does nothing.
    ++step_;
    HintBtn->SetActive(false);
    TakeTaps(false);
}

void TypedDialogue::TakeTaps(bool take) {
    ClickDetection->interactable = take;
}

void TypedDialogue::PrintSentence(const std::string& sentence) {
    // An older sentence still typing must not go on into this one.
    scheduler_.Cancel(typing_);
    // A timer still set means the line is being played again in mid-typing, so it is shown whole
    // this time.
    if (timer || _skip || instant_) {
        TextContent->text = Utf16Text(sentence).Text();
        CompleteSentence();
    } else {
        // Set before the routine starts, because Type gives up when it finds it false.
        timer = true;
        typing_ = handles_.Start(Type(sentence));
    }
    if (_skip) NextAfter(0.1);
}

// Takes the sentence by value: the routine lives on across its waits, when the caller's string may
// be gone.
Routine TypedDialogue::Type(std::string sentence) {
    if (log_sentences_) Log::Info(sentence);
    const Utf16Text line(sentence);
    TextContent->text.clear();
    charID = 0;
    while (static_cast<std::size_t>(charID) < line.Length()) {
        if (!timer) co_return;
        if (_skip) {
            Next();  // the line again, now shown whole; this may end the dialogue
            co_return;
        }
        ++charID;
        TextContent->text = line.Prefix(static_cast<std::size_t>(charID));
        // No wait after the last unit: three units at 0.05 s are complete after 0.1 s. An empty
        // sentence completes at once.
        if (static_cast<std::size_t>(charID) < line.Length()) co_await WaitSeconds{printSpeed};
    }
    CompleteSentence();
}

void TypedDialogue::CompleteSentence() {
    timer = false;
    ++sentenceID;
    HintBtn->SetActive(true);
    // Skip mode books its own, shorter wait in PrintSentence.
    if (_auto && !_skip) AutoNext();
}

void TypedDialogue::NextAfter(double seconds) {
    handles_.After(seconds, NextLater());
}

std::function<void()> TypedDialogue::NextLater() {
    return [this, step = step_] {
        if (step == step_) Next();
    };
}

void TypedDialogue::Report(StoryStepKind kind, const std::vector<std::string>& columns,
                           std::string problem) {
    OnStoryStepEvent.Invoke(StoryStep{line_, kind, columns, std::move(problem)});
}

void TypedDialogue::Problem(const std::string& problem) const {
    Log::Warningf("{} line {}: {}", source_, line_, problem);
}

void TypedDialogue::Warn(const std::vector<std::string>& columns, const std::string& problem) {
    Problem(problem);
    OnStoryStepEvent.Invoke(StoryStep{line_, StoryStepKind::Skipped, columns, problem});
}

void TypedDialogue::EndDialogue() {
    if (ended_) return;
    // Set before anything is called, so a listener or OnEnding that ends the dialogue again
    // returns at once.
    ended_ = true;
    // Typing and timed steps stop before the hooks run, so no line plays during the ending.
    handles_.CancelAll();
    OnEnding();
    // This copy is on the stack, so it can still tell after the event whether a listener destroyed
    // the dialogue and alive_ with it.
    std::weak_ptr<int> alive = alive_;
    OnDialogueEndedEvent.Invoke();
    if (!alive.expired()) OnEnded();
}

}  // namespace vb
