/*
 * Plays the opening dialogue, whose script has a list of names on its first line and then a
 * speaker and a sentence on each line after it. StartDialogue turns the names into head pictures
 * and calls Next, which shows one sentence per call. The dialogue part is built hidden in the
 * constructor, and the whole screen is taken off its parent in OnEnded. Both start methods return
 * early once Ended() holds.
 */
#include "game/story/OpeningDialogueManager.h"

#include <fmt/format.h>

#include "game/story/StoryScript.h"
#include "platform/ui/View.h"

namespace vb {

namespace {

constexpr double kHeadJumpSeconds = 0.3;

AnimatorController HeadJumpController() {
    Clip clip{.name = OpeningDialogueManager::kHeadJump, .length = kHeadJumpSeconds};
    return {.states = {{.name = OpeningDialogueManager::kHeadJump, .clip = clip}}};
}

class OpeningScreen : public ui::View {
  public:
    using View::Bind;
    using View::BindNode;
    using View::View;
};

}  // namespace

// The suffix from character_directory is appended to kHeadRoot to form the picture path; a name
// the table lacks gives none.
std::optional<OpeningDialogueManager::CharacterHead> OpeningDialogueManager::CharacterHead::Of(
    std::string_view name) {
    for (const auto& [key, suffix] : character_directory) {
        if (key == name) {
            return CharacterHead{std::string(name), std::string(kHeadRoot) + std::string(suffix)};
        }
    }
    return std::nullopt;
}

OpeningDialogueManager::OpeningDialogueManager(Scheduler& scheduler, const Resources& resources,
                                               ui::Templates& templates, ui::Node* parent)
    : TypedDialogue(scheduler),
      resources_(resources),
      headAnimator_(scheduler, HeadJumpController()) {
    log_sentences_ = true;
    auto screen = std::make_unique<OpeningScreen>(templates, "Dialogue/OpeningDialogue", parent);
    Dialogue = &screen->BindNode("Dialogue");
    SpeakerHead = &screen->Bind<ui::Image>("Dialogue/Box/SpeakerHead");
    Attach({screen->Bind<ui::Text>("Dialogue/Box/SpeakerName"),
            screen->Bind<ui::Text>("Dialogue/Box/TextContent"),
            screen->Bind<ui::Button>("Dialogue/ClickDetection"),
            screen->BindNode("Dialogue/Box/HintBtn"), screen->Bind<ui::Button>("Dialogue/SkipBtn"),
            screen->Bind<ui::Button>("Dialogue/EndBtn")});
    StartStage =
        std::make_unique<StartStageAnimationCtrl>(scheduler, screen->BindNode("StartStage"), *this);
    Dialogue->SetActive(false);
    SpeakerHead->node().SetActive(false);
    // The move hands over the pointer, not the screen, so the nodes bound above stay valid.
    view_ = std::move(screen);
}

OpeningDialogueManager::~OpeningDialogueManager() = default;

bool OpeningDialogueManager::ReadStoryFile(const std::string& filename) {
    return LoadStory(resources_, filename);
}

void OpeningDialogueManager::PlayStartStageAnimation() {
    if (!Ended()) StartStage->Play();
}

void OpeningDialogueManager::StartDialogue() {
    if (Ended()) return;
    Dialogue->SetActive(true);
    Heads.clear();
    SetLine(1);
    auto columns = StoryScript::SplitColumns(storyLines.empty() ? "" : storyLines[0]);
    const auto count = StoryScript::ParseInt(columns[0]);
    std::size_t listed = columns.size() - 1;
    // A smaller count shortens the list silently: 1 before two names reads the first. One that is
    // negative, too large or no number is reported, and all names present are read.
    if (!count || *count < 0) {
        Problem(fmt::format("\"{}\" is no count; reading all {} names", columns[0], listed));
    } else if (static_cast<std::size_t>(*count) > listed) {
        Problem(fmt::format("counts {} names but lists {}", *count, listed));
    } else {
        listed = static_cast<std::size_t>(*count);
    }
    for (std::size_t i = 1; i <= listed; ++i) {
        if (auto head = CharacterHead::Of(columns[i])) {
            Heads.push_back(std::move(*head));
        } else {
            // A name without a head is left out of Heads; its lines are still played.
            Problem(fmt::format("no head for \"{}\"", columns[i]));
        }
    }
    sentenceID = 1;
    TextContent->text.clear();
    SpeakerName->text.clear();
    // Has to precede Next, which returns at once unless Playing().
    MarkStarted();
    Next();
}

void OpeningDialogueManager::Next() {
    if (!Playing()) return;
    BeginStep();
    // Lines that cannot be played are passed over within this call, so one tap moves on to the
    // next good sentence or, if none is left, to the end.
    while (static_cast<std::size_t>(sentenceID) < storyLines.size()) {
        SetLine(sentenceID + 1);
        const auto columns = StoryScript::SplitColumns(storyLines[sentenceID]);
        if (columns.size() < 2) {
            Warn(columns, "a line needs a speaker and a sentence");
            ++sentenceID;
            continue;
        }
        _speaker_name = columns[0];
        SpeakerName->text = _speaker_name;
        ChangeHead(columns[0]);
        TakeTaps(true);
        Report(StoryStepKind::Dialogue, columns);
        PrintSentence(columns[1]);
        return;
    }
    EndDialogue();
}

void OpeningDialogueManager::ChangeHead(const std::string& name) {
    ui::Node& head = SpeakerHead->node();
    // A line without a speaker hides the head but keeps _current_speaker_name, so if the same
    // speaker goes on afterwards, the head reappears without a jump.
    if (name.empty()) {
        head.SetActive(false);
        return;
    }
    head.SetActive(true);
    if (name == _current_speaker_name) return;
    _current_speaker_name = name;
    for (const CharacterHead& candidate : Heads) {
        if (candidate.character_name == name) {
            SpeakerHead->sprite = candidate.head;
            break;
        }
    }
    headAnimator_.Play(kHeadJump);
}

void OpeningDialogueManager::OnEnded() {
    // Out of the stage screen at once; the nodes live on with this object, so nothing that
    // still holds them (a button in the middle of its click) is left dangling.
    view_->root().Detach();
    removed_ = true;
}

}  // namespace vb
