#include "game/story/StageStoryHandler.h"

#include "game/app/GameManager.h"
#include "game/board/Tile.h"
#include "game/data/StageData.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/StageManager.h"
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
    if (self_ == this) self_ = nullptr;
}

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
    if (idx < 0 || idx >= static_cast<int>(locations.size())) return nullptr;
    return &locations[static_cast<std::size_t>(idx)];
}

bool StageStoryHandler::CheckStoryLocation(const Tile& tile) const {
    const auto* location = GetStoryLocation();
    if (location == nullptr || tile.GetTileType() != location->tileType) return false;
    return location->tileType != TileType::CORE || tile.GetRegion() == location->region;
}

void StageStoryHandler::PlayDestinyStory(const DestinyBaseEvent& selectedEvent, int event_idx) {
    destiny_selectedEvent = selectedEvent;
    destiny_event_idx = event_idx;
    GameManager* gm = GameManager::self();
    if (gm == nullptr || !destiny_selectedEvent->Story()) {
        Log::Error("Destiny story cannot be played");
        return;
    }
    if (StageManager* sm = StageManager::self()) sm->SaveSessionFile();
    gm->Save();
    gm->Destiny_event_idx(destiny_event_idx);
    gm->GoToDialogueScene(*destiny_selectedEvent->Story());
}

}  // namespace vb
