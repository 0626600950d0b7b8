/*
 * Plays a dialogue without a player and records each step as a line of text. Play builds a private
 * clock, a screen and the manager for the kind of script; Run listens to the manager's events,
 * starts it, then taps and ticks until the end event or until the time budget is spent. The
 * Describe overloads turn a step into text from its columns and from the manager's state at that
 * moment, so they must run inside the step event.
 */
#include "game/story/StoryTranscript.h"

#include <fmt/format.h>

#include "game/audio/BGMPlayer.h"
#include "game/story/DialogueManager.h"
#include "game/story/OpeningDialogueManager.h"
#include "game/story/StoryScript.h"
#include "platform/text/Utf16Text.h"
#include "platform/tween/Tweener.h"

namespace vb {

namespace {

// Virtual seconds per tick, equal to the default printSpeed.
constexpr double kFrame = 0.05;

std::string Slot(const DialogueManager& dm, const PortraitCtrl& ctrl) {
    // An empty place shows as "-", whether no portrait is set or its face is negative.
    if (ctrl.Face() < 0 || !ctrl.currentCP) return "-";
    const CharacterPortrait& cp = *ctrl.currentCP;
    std::string text = cp.character_name;
    if (cp.display_name != cp.character_name) text += " as " + cp.display_name;
    text += fmt::format(" face {} {}", ctrl.Face(), ctrl.IsLit() ? "lit" : "dim");
    // The speaker shakes on each of its lines while the mode says so.
    if (ctrl.IsLit() && dm._speaking_mode == "震動") text += ", shaking";
    return text;
}

std::string Slots(const DialogueManager& dm) {
    return fmt::format("[{}] [{}] [{}]", Slot(dm, *dm.portraitCtrls[0]),
                       Slot(dm, *dm.portraitCtrls[1]), Slot(dm, *dm.portraitCtrls[2]));
}

// As the boxes show it: bytes that are not UTF-8 become U+FFFD.
std::string Speech(const std::string& speaker, const std::string& sentence) {
    return fmt::format("{}: {}", speaker.empty() ? "(no name)" : Utf16Text(speaker).Text(),
                       Utf16Text(sentence).Text());
}

std::string Describe(const DialogueManager& dm, const StoryStep& step) {
    // Each kind relies on its columns being present: Rename reads up to c[2] and Dialogue up to
    // c[3]. Only the fade column of Music may be left out.
    const auto& c = step.columns;
    switch (step.kind) {
        case StoryStepKind::Transition:
            return "transition " + c[1];
        case StoryStepKind::Crossfade:
            return "crossfade to " + c[1];
        case StoryStepKind::Music:
            if (c[1] == "無") return "music stops";
            return fmt::format("music {}, looping{}", c[1],
                               c.size() > 2 && c[2] == "淡入" ? ", fading in" : "");
        case StoryStepKind::Rename:
            return fmt::format("rename {} to {}", c[1], c[2]);
        case StoryStepKind::Background:
            // A background line with a problem still lists the portraits, since those are read
            // from the manager and not from the line.
            return fmt::format(
                "background {} {}{}",
                step.problem.empty() ? c[0] : fmt::format("unchanged ({} {})", c[0], step.problem),
                Slots(dm), c[2].empty() ? "" : " name " + c[2]);
        case StoryStepKind::Dialogue:
            return fmt::format("{} {}", Slots(dm), Speech(c[2], c[3]));
        case StoryStepKind::Skipped:
            break;
    }
    return "skipped: " + step.problem;
}

std::string Describe(const OpeningDialogueManager& odm, const StoryStep& step) {
    if (step.kind == StoryStepKind::Skipped) return "skipped: " + step.problem;
    std::string head = "[-]";
    if (odm.SpeakerHead->node().activeSelf()) {
        const Animator& jump = odm.HeadAnimator();
        // Time 0 means the jump was entered and the clock has not moved since, so a jump left over
        // from an earlier sentence isn't counted again.
        const bool jumped = jump.CurrentState() == OpeningDialogueManager::kHeadJump &&
                            jump.StateTime() == 0 && !jump.ClipEnded();
        head = fmt::format("[{}{}]", odm._current_speaker_name, jumped ? ", jumps" : "");
    }
    return fmt::format("{} {}", head, Speech(step.columns[0], step.columns[1]));
}

// Enough virtual time for every letter and every timed step of the script, and then some.
double TimeBudget(std::string_view text, float printSpeed) {
    // 100 bytes on 4 lines at 0.05 s give 5 + 8 + 10 = 23 s. Bytes are never fewer than the UTF-16
    // units typed, so the typing share errs on the long side.
    return static_cast<double>(text.size()) * printSpeed +
           static_cast<double>(StoryScript::SplitLines(text).size()) * 2.0 + 10.0;
}

template <class Manager, class Start>
StoryTranscript::Result Run(Scheduler& scheduler, Manager& manager, std::string_view text,
                            Start start) {
    StoryTranscript::Result result;
    manager.OnStoryStepEvent.Add([&](const StoryStep& step) {
        std::string line = fmt::format("{:>4}  {}", step.line, Describe(manager, step));
        // A tap while typing plays the line again to show it whole; it is the same line.
        if (result.lines.empty() || result.lines.back() != line) result.lines.push_back(line);
    });
    manager.OnDialogueEndedEvent.Add([&] {
        result.ended = true;
        result.lines.push_back("      end");
    });
    // Counted from the clock's present time and fixed before the start, so a script that never
    // ends can't hold the loop.
    const double budget = scheduler.Now() + TimeBudget(text, manager.printSpeed);
    // Both listeners are in place by now, so steps raised during the start itself are recorded
    // too.
    start();
    while (!result.ended && scheduler.Now() < budget) {
        // At most one tap per tick, and only after a sentence is complete, so sentences are typed
        // out rather than cut short by taps.
        if (manager.WaitingForTap()) manager.ClickDetection->Submit();
        scheduler.Tick(kFrame);
    }
    if (!result.ended) result.lines.push_back("      did not end");
    return result;
}

}  // namespace

StoryTranscript::Result StoryTranscript::Play(std::string_view text, const std::string& source,
                                              Kind kind, const Resources& resources,
                                              ui::Templates& templates) {
    // Declared first and so destroyed last: the tweener and the managers below hold references to
    // it. The screen likewise outlives the manager built on it.
    Scheduler scheduler;
    Tweener tweener(scheduler);
    BGMPlayer bgm;
    auto screen = ui::Node::Create("Screen");
    if (kind == Kind::Opening) {
        OpeningDialogueManager odm(scheduler, resources, templates, screen.get());
        odm.SetStoryText(text, source);
        // A briefing is entered through its start animation, whose last frame starts the dialogue;
        // a story starts directly.
        return Run(scheduler, odm, text, [&] { odm.PlayStartStageAnimation(); });
    }
    DialogueManager dm(scheduler, tweener, resources, templates, screen.get(), &bgm);
    dm.SetStoryText(text, source);
    return Run(scheduler, dm, text, [&] { dm.StartDialogue(); });
}

}  // namespace vb
