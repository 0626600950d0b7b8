#include "game/app/GameManager.h"

#include "game/app/SceneTags.h"
#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/StageSessionFiles.h"
#include "game/story/StageStoryHandler.h"

namespace vb {

thread_local GameManager* GameManager::_self = nullptr;

GameManager::GameManager(FileSystem& fs, const GameData& game_data, UserDataManager& user)
    : fs_(fs), game_data_(game_data), user_(user) {
    _self = this;
}

GameManager::~GameManager() {
    if (_self == this) _self = nullptr;
}

GameManager* GameManager::self() {
    return _self != nullptr && !_self->appIsQuitting ? _self : nullptr;
}

void GameManager::GoToStageSelectScene() {
    _destination_scene = SceneTags::STAGE_SELECT;
}

void GameManager::GoToDialogueScene(const StoryBaseEvent& story_to_display) {
    _story_to_display = story_to_display;
    _replay_story_at_stageselect =
        _source_scene == SceneTags::STAGE_SELECT &&
        !(story_to_display.Story_type() == StoryType::MAIN && DisplayNewMainStory());
    _destination_scene = SceneTags::DIALOGUE;
}

bool GameManager::DisplayNewMainStory() const {
    return _story_to_display &&
           _story_to_display->Story_num() > user_.Data().Current_main_story_index();
}

void GameManager::AddPlayedProgress(int stage) {
    if (user_.Data().Played_progress() < stage) user_.Data().Played_progress(stage);
    Save();
}

void GameManager::AddStageStoryProgress() {
    const auto* stories = StageStoryHandler::self();
    if (!_story_to_display || _story_to_display->Story_type() != StoryType::STAGE) return;
    if (stories == nullptr || !stories->CheckStillHaveStory()) return;
    user_.Data().Stage_story_index(user_.Data().Stage_story_index() + 1);
    _story_to_display.reset();
}

void GameManager::AddDestinyProgress(bool story, int event_num, bool accept, int result) {
    const StageData* stage = game_data_.GetStageData(user_.Data().Current_stage());
    if (stage == nullptr) return;
    if (story && _story_to_display) {
        event_num = _story_to_display->Story_num();
        _story_to_display.reset();
    }
    user_.RecordDestiny(stage->Stage_num(), story, event_num, accept, result);
}

bool GameManager::Save() {
    return user_.SaveData(game_data_.User_data_save_file());
}

void GameManager::DeleteStageSessionFiles() {
    StageSessionFiles files(fs_, game_data_.Stage_session_save_file(),
                            game_data_.User_session_save_file(),
                            game_data_.Opponent_session_save_file());
    files.Delete();
    user_.Data().Current_stage(-1);
}

}  // namespace vb
