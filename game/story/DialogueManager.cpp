/*
 * Plays a story script one line at a time. The first two lines list the portraits and backgrounds,
 * and the lines after them are run by Next, which keeps handing lines to PlayLine until a handler
 * answers Flow::Wait. A timer, the end of a crossfade or the typed sentence then leads to the next
 * step. The handlers share sentenceID, the zero-based index of the current line: one that answers
 * Continue has to move it on first. Portrait slots hold plain pointers into characterPortraits, so
 * StartDialogue empties the slots before it drops the portraits.
 */
#include "game/story/DialogueManager.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/audio/BGMPlayer.h"
#include "game/data/GameData.h"
#include "game/story/ImageCrossfade.h"
#include "game/story/StoryScript.h"
#include "platform/log/Log.h"
#include "platform/text/Utf16Text.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Templates.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

constexpr std::string_view kBlack = "黑屏";
constexpr std::string_view kShaking = "震動";
// Column 0 is a background key, 1 the speaking mode, 2 the speaker, 3 the sentence; 4 to 9 are a
// character key and a face for each of the three slots. UpdateSlot reads up to column 5 + 2 * 2 =
// 9 without checking, so the count must not drop below 10.
constexpr std::size_t kSpeechColumns = 10;
constexpr double kCrossfadeSeconds = 0.3;
constexpr double kMusicFadeSeconds = 0.3;

// Ties the word a script uses to an animator state. The wait in seconds serves both as the clip's
// length and as the pause before the next line, so the picture and the script stay in step.
struct TransitionKind {
    std::string_view word;
    std::string_view clip;
    double wait;
};

// The order matters: ShowCover tells the effects apart by their position here, 0 for black
// falling, 1 for black lifting and 2 for the white flash.
constexpr std::array<TransitionKind, 3> kTransitions{{
    {"淡出", "Dialogue_Transition_FadeOut", 0.75},
    {"淡入", "Dialogue_Transition_FadeIn", 0.75},
    {"白光", "Dialogue_Transition_WhiteOut", 1.2},
}};

const TransitionKind* FindTransition(std::string_view word) {
    for (const TransitionKind& kind : kTransitions) {
        if (kind.word == word) return &kind;
    }
    return nullptr;
}

// Makes one state per transition, named after its clip, because PlayTransition starts a state by
// that name and ShowCover looks the current state up by it.
AnimatorController TransitionController() {
    AnimatorController controller;
    for (const TransitionKind& kind : kTransitions) {
        controller.states.push_back(
            {.name = std::string(kind.clip),
             .clip = {.name = std::string(kind.clip), .length = kind.wait}});
    }
    return controller;
}

// One template of the screen whose nodes the manager binds.
class ScreenPart : public ui::View {
  public:
    using View::Bind;
    using View::BindNode;
    using View::View;
};

}  // namespace

thread_local DialogueManager* DialogueManager::self_ = nullptr;

DialogueManager* DialogueManager::self() {
    return self_;
}

DialogueManager::DialogueManager(Scheduler& scheduler, Tweener& tweener, const Resources& resources,
                                 ui::Templates& templates, ui::Node* parent, BGMPlayer* bgm)
    : TypedDialogue(scheduler),
      tweener_(tweener),
      resources_(resources),
      bgm_(bgm),
      transition_(scheduler, TransitionController()),
      cover_(scheduler) {
    self_ = this;
    // The views_ vector owns each part through a pointer, so the references handed out here stay
    // valid while more parts are added.
    auto part = [&](std::string_view name) -> ScreenPart& {
        views_.push_back(std::make_unique<ScreenPart>(templates, name, parent));
        return static_cast<ScreenPart&>(*views_.back());
    };
    BackgroundImage = &part("Dialogue/Background").Bind<ui::Image>("");
    for (std::size_t slot = 0; slot < portraitCtrls.size(); ++slot) {
        portraitCtrls[slot] =
            std::make_unique<PortraitCtrl>(templates, parent, tweener, static_cast<int>(slot));
    }
    ScreenPart& plate = part("Dialogue/NameBox");
    ui::Text& name = plate.Bind<ui::Text>("Name");
    name_plate_ = &plate.root();
    name_plate_->SetActive(false);
    ScreenPart& box = part("Dialogue/TextBox");
    ui::Text& content = box.Bind<ui::Text>("Content");
    ui::Node& hint = box.BindNode("HintBtn");
    ui::Button& tap = part("Dialogue/TapArea").Bind<ui::Button>("");
    ui::Button& skip = part("Dialogue/SkipButton").Bind<ui::Button>("");
    ui::Button& end = part("Dialogue/EndButton").Bind<ui::Button>("");
    AutoBtn = &part("Dialogue/AutoButton").Bind<ui::Button>("");
    BacklogBtn = &part("Dialogue/BacklogButton").Bind<ui::Button>("");
    Transition = &part("Dialogue/Transition").root();
    backlog = std::make_unique<BacklogCtrl>(templates, parent, ui::UIModel::self());
    Attach({name, content, tap, hint, skip, end});
    AutoBtn->onClick.Add([this] { ClickAutoBtn(); });
    BacklogBtn->onClick.Add([this] { backlog->Show(true); });
    // Auto mode waits while the backlog is read and goes on from its closing.
    backlog->CloseBtn.onClick.Add([this] { SetAuto(Auto()); });
    cover_.EveryFrame([this](double) { ShowCover(); });
}

bool DialogueManager::Paused() const {
    return backlog->Shown();
}

// Does nothing once the dialogue has ended. The sprite is picked after the switch, with Auto() as
// index 0 or 1, so it shows the new state.
void DialogueManager::ClickAutoBtn() {
    if (Ended()) return;
    SetAuto(!Auto());
    if (auto* image = AutoBtn->node().Get<ui::Image>()) image->sprite = skipBtnSprite[Auto()];
}

// Works out the cover's colour from how far the current state has run. At 0.3 s of a 0.75 s fade t
// is 0.4, which gives alpha 0.4 when falling to black and 0.6 when lifting; the white flash peaks
// at t = 0.5, where the sine is 1. A state that no transition names leaves the cover clear.
void DialogueManager::ShowCover() {
    ui::Image* cover = Transition->Get<ui::Image>();
    if (cover == nullptr) return;
    const std::string& clip = transition_.CurrentState();
    const TransitionKind* kind = nullptr;
    for (const TransitionKind& k : kTransitions)
        if (k.clip == clip) kind = &k;
    // Capped at 1, so a finished fade to black stays fully black for as long as its state remains
    // the current one.
    const float t =
        kind ? static_cast<float>(std::min(transition_.StateTime() / kind->wait, 1.0)) : 0;
    ui::Color colour{0, 0, 0, 0};
    if (kind == &kTransitions[0]) colour.a = t;
    if (kind == &kTransitions[1]) colour.a = 1 - t;
    if (kind == &kTransitions[2]) colour = {1, 1, 1, std::sin(t * std::numbers::pi_v<float>)};
    if (_skip) colour.a = 0;
    cover->color = colour;
}

DialogueManager::~DialogueManager() {
    // A newer instance may have taken the slot already; only the one still registered clears it.
    if (self_ == this) self_ = nullptr;
    // The fade's completion callback captures this manager, and the tweener belongs to someone
    // else, so the fade must not outlive it.
    tweener_.Kill(crossfade_);
}

bool DialogueManager::ReadStoryFile(const StoryBaseEvent& story) {
    return LoadStory(resources_, std::string(GameData::_story_directory) + "/" + story.File_path());
}

void DialogueManager::StartDialogue() {
    for (auto& ctrl : portraitCtrls) {
        ctrl->currentCP = nullptr;  // the portraits it showed are about to go
        ctrl->ChangeFace(-1);
    }
    // Has to be cleared along with currentCP: UpdateSlot looks a portrait up only when the key
    // changes, so an old key would leave the slot without its portrait.
    current_character_in_pos = {};
    _speaking_mode.clear();
    backlog->Clear();
    // A replay starts at the same indices again, and a leftover index could keep a sentence out of
    // the cleared backlog.
    backlogLine_ = -1;
    if (auto* image = AutoBtn->node().Get<ui::Image>()) image->sprite = skipBtnSprite[Auto()];
    characterPortraits.clear();
    BGs.clear();
    // SetLine counts from 1 while storyLines counts from 0. It is set before each list is read so
    // that problems found there carry the right line number.
    SetLine(1);
    ReadPortraitList(storyLines.empty() ? std::string() : storyLines[0]);
    SetLine(2);
    ReadBackgroundList(storyLines.size() < 2 ? std::string() : storyLines[1]);
    // Index 2 is the third line, the first one to play. A script with fewer lines ends at once in
    // Next.
    sentenceID = 2;
    MarkStarted();
    Next();
}

// Runs lines in a loop, so renames, music and plain background changes take no step of their own.
// The loop relies on each handler that answers Continue having advanced sentenceID; otherwise the
// same line would run forever.
void DialogueManager::Next() {
    if (!Playing()) return;
    BeginStep();
    while (true) {
        if (static_cast<std::size_t>(sentenceID) >= storyLines.size()) {
            EndDialogue();
            return;
        }
        SetLine(sentenceID + 1);
        const auto columns = StoryScript::SplitColumns(storyLines[sentenceID]);
        if (PlayLine(columns) == Flow::Wait) return;
    }
}

// Chooses the handler by the first column. What is not a command word counts as a speech line,
// where that column is a background key or empty, so a background named like a command cannot be
// reached from there.
DialogueManager::Flow DialogueManager::PlayLine(const std::vector<std::string>& columns) {
    const std::string& head = columns[0];
    if (head == "轉場") return PlayTransition(columns);
    if (head == "漸變") return PlayCrossfade(columns);
    if (head == "BGM") return PlayMusic(columns);
    if (head == "改名") return PlayRename(columns);
    return PlaySpeech(columns);
}

DialogueManager::Flow DialogueManager::PlayTransition(const std::vector<std::string>& columns) {
    const TransitionKind* kind = columns.size() > 1 ? FindTransition(columns[1]) : nullptr;
    if (!kind) {
        Warn(columns,
             fmt::format("unknown transition \"{}\"", columns.size() > 1 ? columns[1] : ""));
        ++sentenceID;
        return Flow::Continue;
    }
    Report(StoryStepKind::Transition, columns);
    // Moved on before the wait is set up, so that the delayed Next starts with the following line.
    // In skip mode the step is still reported, but without animation or pause.
    ++sentenceID;
    if (_skip) return Flow::Continue;
    transition_.Play(std::string(kind->clip));
    NextAfter(kind->wait);
    return Flow::Wait;
}

DialogueManager::Flow DialogueManager::PlayCrossfade(const std::vector<std::string>& columns) {
    if (columns.size() < 2) {
        Warn(columns, "a crossfade needs a background");
        ++sentenceID;
        return Flow::Continue;
    }
    Log::Info("Change");
    // ChangeBackground advances sentenceID itself, so this path must not do it as well.
    return ChangeBackground(columns, columns[1], true);
}

// The second column is a clip to play or the word that stops the music; a third column can ask for
// a fade-in of 0.3 s. The line is reported even without a player, and it does not hold up the
// script.
DialogueManager::Flow DialogueManager::PlayMusic(const std::vector<std::string>& columns) {
    if (columns.size() < 2) {
        Warn(columns, "a music line needs a clip or \"無\"");
    } else {
        Report(StoryStepKind::Music, columns);
        if (bgm_ && columns[1] == "無") {
            bgm_->StopBGM();
        } else if (bgm_) {
            bgm_->PlayBGM(columns[1], true);
            if (columns.size() > 2 && columns[2] == "淡入") bgm_->FadeIn(kMusicFadeSeconds);
        }
    }
    ++sentenceID;
    return Flow::Continue;
}

// Looks the character up by its key from the portrait list, not by the name on display. For an
// unknown key FindPortrait logs its own warning besides the one given here.
DialogueManager::Flow DialogueManager::PlayRename(const std::vector<std::string>& columns) {
    if (columns.size() < 3) {
        Warn(columns, "a rename needs a character and a name");
    } else if (CharacterPortrait* portrait = FindPortrait(columns[1])) {
        portrait->ChangeDisplayName(columns[2]);
        Report(StoryStepKind::Rename, columns);
    } else {
        Warn(columns, fmt::format("cannot rename \"{}\"", columns[1]));
    }
    ++sentenceID;
    return Flow::Continue;
}

// Handles two kinds of line. With a background key in column 0 it changes the picture and goes
// straight on, leaving the sentence column unused; with column 0 empty it types the sentence and
// waits. Names and portraits are updated in both cases.
DialogueManager::Flow DialogueManager::PlaySpeech(const std::vector<std::string>& columns) {
    if (columns.size() < kSpeechColumns) {
        Warn(columns, fmt::format("{} columns, a dialogue or background line needs {}",
                                  columns.size(), kSpeechColumns));
        ++sentenceID;
        return Flow::Continue;
    }
    // An empty column keeps the mode of an earlier line, so a mode lasts until another one is
    // named.
    if (!columns[1].empty()) _speaking_mode = columns[1];
    // Set before the slots are updated, because UpdateSlot compares it with each portrait's name
    // to decide who is lit.
    _speaker_name = columns[2];
    SpeakerName->text = _speaker_name;
    // Narration has no speaker: no empty name plate either.
    name_plate_->SetActive(!_speaker_name.empty());
    for (int slot = 0; slot < 3; ++slot)
        UpdateSlot(columns, slot);
    if (!columns[0].empty()) {
        TextContent->text.clear();
        const bool kept = columns[0] != kBlack && !FindBackground(columns[0]);
        const Flow flow = ChangeBackground(columns, columns[0], false);
        // The rest of the line still plays: the background the player sees stays as it was.
        Report(StoryStepKind::Background, columns, kept ? "not in the script's list" : "");
        return flow;
    }
    TakeTaps(true);
    Report(StoryStepKind::Dialogue, columns);
    if (backlogLine_ != sentenceID) {
        backlogLine_ = sentenceID;
        backlog->Add({_speaker_name, Utf16Text(columns[3]).Text()});
    }
    PrintSentence(columns[3]);
    // sentenceID still points at this line here, unlike after the other handlers.
    return Flow::Wait;
}

// Slot 1, for example, takes its key from column 6 and its face from column 7. An empty key hides
// the slot but keeps the remembered character, so the same key can return without a new lookup. A
// face that is no number leaves the slot's picture as it was, and the lighting is still updated.
void DialogueManager::UpdateSlot(const std::vector<std::string>& columns, int slot) {
    const std::string& key = columns[4 + 2 * slot];
    PortraitCtrl& ctrl = *portraitCtrls[slot];
    if (key.empty()) {
        ctrl.ChangeFace(-1);
        return;
    }
    const auto face = StoryScript::ParseInt(columns[5 + 2 * slot]);
    if (!face) {
        Problem(fmt::format("face \"{}\" of {} is not a number", columns[5 + 2 * slot], key));
    } else {
        if (key != current_character_in_pos[slot]) {
            current_character_in_pos[slot] = key;
            ctrl.currentCP = FindPortrait(key);
        }
        // A character without any pictures is art not packaged yet, not a fault of the script.
        const CharacterPortrait* cp = ctrl.currentCP;
        if (cp && *face >= 0 && !cp->faces.empty() && !cp->Face(*face)) {
            Problem(fmt::format("Character Portrait of {} has no face {}.", key, *face));
        }
        ctrl.ChangeFace(*face);
    }
    // The speaker column is matched against the display name, not the key, so a script has to
    // write the name the character currently shows.
    const bool lit = ctrl.currentCP && _speaker_name == ctrl.currentCP->display_name;
    ctrl.Light(lit);
    if (lit && _speaking_mode == kShaking && ctrl.Face() >= 0) ctrl.Shake();
}

// Advances sentenceID on every path, including failure. An unknown key leaves the picture alone: a
// crossfade line then fails as a whole through Warn, while for a speech line only the problem is
// logged, since PlaySpeech still reports the line.
DialogueManager::Flow DialogueManager::ChangeBackground(const std::vector<std::string>& columns,
                                                        const std::string& key, bool crossfade) {
    ++sentenceID;
    const bool black = key == kBlack;
    const StoryBG* bg = FindBackground(key);
    if (!black && !bg) {
        const std::string problem =
            fmt::format("background \"{}\" is not in the script's list", key);
        if (crossfade) {
            Warn(columns, problem);
        } else {
            Problem(problem);
        }
        return Flow::Continue;
    }
    if (crossfade) Report(StoryStepKind::Crossfade, columns);
    tweener_.Kill(crossfade_);  // a fade still running would overwrite this change
    // Black is a colour, not a listed picture, so bg may be null here and this case must return
    // before bg is used. It takes effect at once, even on a crossfade line.
    if (black) {
        BackgroundImage->sprite.clear();
        BackgroundImage->color = {0, 0, 0, 1};
        return Flow::Continue;
    }
    if (crossfade && !_skip) {
        auto next = NextLater();
        crossfade_ = ImageCrossfade::DOCrossfadeImage(tweener_, *BackgroundImage, bg->sprite,
                                                      kCrossfadeSeconds, [this, next] {
                                                          // After a black screen the image's colour is still
                                                          // 0, 0, 0; white lets the new picture show untinted.
                                                          BackgroundImage->color = {1, 1, 1, 1};
                                                          next();
                                                      });
        return Flow::Wait;
    }
    BackgroundImage->sprite = bg->sprite;
    BackgroundImage->color = {1, 1, 1, 1};
    return Flow::Continue;
}

// The result points into BGs and is valid only until that vector changes.
const StoryBG* DialogueManager::FindBackground(const std::string& key) const {
    for (const StoryBG& bg : BGs) {
        if (bg.bg_name == key) return &bg;
    }
    return nullptr;
}

// The portrait stays owned by characterPortraits; the pointer survives further additions but not
// the clearing in StartDialogue.
CharacterPortrait* DialogueManager::FindPortrait(const std::string& key) {
    for (auto& portrait : characterPortraits) {
        if (portrait->character_name == key) return portrait.get();
    }
    Log::Warning("Character Portrait of " + key + " does not exists.");
    return nullptr;
}

// The first column is a count, the rest are entries. A count of 3 before four entries returns the
// first three without a word; 5 before two is logged and returns both; a negative or unreadable
// count is logged and returns them all. It needs at least one column, or the subtraction would
// wrap around.
std::vector<std::string> DialogueManager::ListEntries(const std::string& line) {
    auto columns = StoryScript::SplitColumns(line);
    const std::size_t listed = columns.size() - 1;
    const auto count = StoryScript::ParseInt(columns[0]);
    std::size_t wanted = listed;
    if (!count || *count < 0) {
        Problem(fmt::format("\"{}\" is no count; reading all {} entries", columns[0], listed));
    } else if (static_cast<std::size_t>(*count) > listed) {
        Problem(fmt::format("counts {} entries but lists {}", *count, listed));
    } else {
        wanted = static_cast<std::size_t>(*count);
    }
    return {columns.begin() + 1, columns.begin() + 1 + static_cast<std::ptrdiff_t>(wanted)};
}

void DialogueManager::ReadPortraitList(const std::string& line) {
    for (const std::string& entry : ListEntries(line)) {
        std::string key = entry;
        std::string display;
        if (entry.starts_with('$')) {  // "$key$display name"
            // The leading separator yields an empty first part: "$A$B" splits into "", "A" and
            // "B", which puts the key at index 1.
            const auto parts = StoryScript::Split(entry, '$');
            key = parts[1];
            if (parts.size() > 2) display = parts[2];
        }
        if (!CharacterPortrait::Folder(key)) {
            Problem(fmt::format("no portraits for \"{}\"", key));
            // A character left out here is unknown to FindPortrait, so a slot that names it later
            // gets no portrait and a warning is logged.
            continue;
        }
        characterPortraits.push_back(std::make_unique<CharacterPortrait>(key, display, resources_));
    }
}

// Entries without a picture are dropped, and later lines naming them are treated like keys the
// list does not contain. Black needs no entry, as ChangeBackground handles it separately.
void DialogueManager::ReadBackgroundList(const std::string& line) {
    for (const std::string& key : ListEntries(line)) {
        if (!StoryBG::Picture(key)) {
            Problem(fmt::format("no picture for background \"{}\"", key));
            continue;
        }
        BGs.emplace_back(key);
    }
}

void DialogueManager::OnEnding() {
    Log::Info("End Dialogue");
}

}  // namespace vb
