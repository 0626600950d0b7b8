/*
 * Decides when a story interrupts a stage and leads from the square to the dialogue scene.
 * HasStory and PlayDestinyStory record which kind of story is due in _ready_to_play_stage, then
 * Announce shows the notify symbol. When its animation ends, PlayAfterNotifyAnim picks the story
 * by that flag, saves the session and leaves. Wire has to run before the session loads, since
 * OnSessionLoaded sets up the listening for that animation.
 */
#include "game/story/StageStoryHandler.h"

#include "game/app/GameManager.h"
#include "game/app/NotifySymbolCtrl.h"
#include "game/board/Tile.h"
#include "game/data/StageData.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialAgent_Story.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/StageUIManager.h"
#include "platform/log/Log.h"

namespace vb {

thread_local StageStoryHandler* StageStoryHandler::self_ = nullptr;

StageStoryHandler* StageStoryHandler::self() {
    return self_;
}

StageStoryHandler::StageStoryHandler(UserDataManager& user) : user_(user) {
    self_ = this;
}

StageStoryHandler::~StageStoryHandler() {
    // Leaves the slot alone when a newer handler has already registered itself.
    if (self_ == this) self_ = nullptr;
}

void StageStoryHandler::Wire(StageManager& sm, StageUIManager* stageUI, NotifySymbolCtrl* notify,
                             TutorialManager* tutorial) {
    SM = &sm;
    stageUI_ = stageUI;
    notify_symbol = notify;
    tutorial_ = tutorial;
    sessionLoaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

// The index counts stories already passed: with three stories, 0 to 2 still have one to come and 3
// means none is left.
bool StageStoryHandler::CheckStillHaveStory() const {
    const auto* sm = StageManager::self();
    const auto* stage = sm != nullptr ? sm->StageData() : nullptr;
    if (stage == nullptr || user_.HasWonStage(stage->Stage_num())) return false;
    return user_.Data().Stage_story_index() != stage->GetStageStoryCount();
}

const StoryLocation* StageStoryHandler::GetStoryLocation() const {
    if (!CheckStillHaveStory()) return nullptr;
    const auto& locations = StageManager::self()->Story_locations();
    int idx = user_.Data().Stage_story_index();
    // The index comes from user data and may not fit this stage's list, so it is checked before
    // use.
    if (idx < 0 || idx >= static_cast<int>(locations.size())) return nullptr;
    return &locations[static_cast<std::size_t>(idx)];
}

// The region counts only for CORE tiles; for another type, each tile of that type matches.
bool StageStoryHandler::CheckStoryLocation(const Tile& tile) const {
    const auto* location = GetStoryLocation();
    if (location == nullptr || tile.GetTileType() != location->tileType) return false;
    return location->tileType != TileType::CORE || tile.GetRegion() == location->region;
}

// More than a query: when all checks pass it starts the story itself, so call it once per arrival.
// Only player 0 can trigger one, and not while the game manager reports a resumed turn.
bool StageStoryHandler::HasStory(Tile* tile) {
    const StageManager* sm = StageManager::self();
    const PlayerSessionDataManager* current = sm ? sm->GetCurrentPlayerData() : nullptr;
    if (tile == nullptr || current == nullptr || current->Player_idx() != 0) return false;
    const GameManager* gm = GameManager::self();
    if (gm == nullptr || !gm->InRun() || gm->ResumePlayersTurn()) return false;
    if (!CheckStoryLocation(*tile)) return false;
    PlayStageStory();
    return true;
}

void StageStoryHandler::PlayStageStory() {
    // Set before Announce, which plays the story immediately when there is no symbol.
    _ready_to_play_stage = true;
    Announce();
}

void StageStoryHandler::PlayDestinyStory(const DestinyBaseEvent& selectedEvent, int event_idx) {
    // Kept as a copy, because the story is read only after the symbol's animation, when the
    // caller's event may be gone.
    destiny_selectedEvent = selectedEvent;
    destiny_event_idx = event_idx;
    _ready_to_play_stage = false;
    Announce();
}

void StageStoryHandler::Announce() {
    if (notify_symbol == nullptr) {
        PlayAfterNotifyAnim();
        return;
    }
    notify_symbol->Appear();
}

void StageStoryHandler::OnSessionLoaded() {
    const auto* stage = SM != nullptr ? SM->StageData() : nullptr;
    if (stage != nullptr && !user_.HasWonStage(stage->Stage_num()) && stageUI_ != nullptr) {
        // Created before the lesson is offered, which takes the hint's root as its banner.
        storyHint = stageUI_->InstantiateStoryHint<StoryHint>();
    }
    if (notify_symbol == nullptr) return;
    ui::Node* banner = storyHint ? &storyHint->root() : nullptr;
    // The lesson takes the first symbol's end; the stories after it play at once.
    auto afterLesson = [this] {
        ListenToNotifySymbol();
        PlayAfterNotifyAnim();
    };
    // When the lesson takes over, the return is needed: listening here as well would play the
    // story on the first symbol's end without waiting for the lesson.
    if (tutorial_ != nullptr &&
        tutorial_->story().TeachOnSymbol(*notify_symbol, banner, afterLesson))
        return;
    ListenToNotifySymbol();
}

void StageStoryHandler::ListenToNotifySymbol() {
    notifyEnded_ = notify_symbol->OnAnimFinishedEvent.Subscribe([this] { PlayAfterNotifyAnim(); });
}

// Leaves for the story chosen by the flag: the stage story at the user's current index, or the one
// inside the stored destiny event. Without a game manager, a stage or a story it logs an error and
// stays, with nothing saved.
void StageStoryHandler::PlayAfterNotifyAnim() {
    GameManager* gm = GameManager::self();
    const auto* stage = SM != nullptr ? SM->StageData() : nullptr;
    if (gm == nullptr || stage == nullptr) {
        Log::Error("A story is played only during a stage");
        return;
    }
    const StoryBaseEvent* story = nullptr;
    if (_ready_to_play_stage) {
        story = stage->GetStageStory(user_.Data().Stage_story_index());
    } else if (destiny_selectedEvent && destiny_selectedEvent->Story()) {
        story = &*destiny_selectedEvent->Story();
    }
    if (story == nullptr) {
        Log::Error("Destiny story cannot be played");
        return;
    }
    SM->SaveSessionFile();
    // The pointer leads into stage data or this handler's own event; the copy does not depend on
    // either while the scene changes.
    const StoryBaseEvent shown = *story;
    // Passed on only for destiny stories; a stage story leaves the game manager's index untouched.
    if (!_ready_to_play_stage) gm->Destiny_event_idx(destiny_event_idx);
    gm->GoToDialogueScene(shown);
}

}  // namespace vb
