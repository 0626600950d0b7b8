/*
 * Moves the game from scene to scene and books story and stage progress on the way. A GoTo method
 * records what the change needs and passes the destination to Load, which starts the loading
 * screen; once the new scene is active, OnChangeScene reacts to it. A story waits in
 * _story_to_display from GoToDialogueScene until a progress method has dealt with it and clears
 * it. The progress methods change the user record in memory, and Save writes it to disk.
 */
#include "game/app/GameManager.h"

#include "game/app/Game.h"
#include "game/app/SceneManager.h"
#include "game/data/GameData.h"
#include "game/progress/SceneTags.h"
#include "game/progress/UserDataManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionFiles.h"
#include "game/story/DialogueManager.h"
#include "game/story/StageStoryHandler.h"
#include "platform/log/Log.h"

namespace vb {

thread_local GameManager* GameManager::_self = nullptr;

GameManager::GameManager(Game& game)
    : game_(game),
      fs_(game.files()),
      game_data_(game.gameData()),
      user_(game.userData()),
      scenes_(game.scenes()),
      handles_(game.scheduler()) {
    _self = this;
    ui::Node& canvas = game.ui().CreateCanvas("LoadingScenes", 1000);
    canvas_ = canvas.Ref();
    loadingScenes = std::make_unique<LoadingScenesCtrl>(game.scheduler(), game.templates(), canvas,
                                                        scenes_, game.bgm());
    sceneLoaded_ =
        scenes_.sceneLoaded.Subscribe([this](const std::string& scene) { OnChangeScene(scene); });
    Log::Info("GM Instantiated");
}

GameManager::~GameManager() {
    // Set first, so that self() already returns null while the members below are torn down.
    appIsQuitting = true;
    // The loading view is built on the canvas and keeps a reference to it, so it has to go before
    // the canvas does.
    loadingScenes.reset();
    if (ui::Node* canvas = canvas_.get()) canvas->Destroy();
    // A later instance on this thread may have taken over the pointer, which must then stay.
    if (_self == this) _self = nullptr;
}

GameManager* GameManager::self() {
    return _self != nullptr && !_self->appIsQuitting ? _self : nullptr;
}

const std::string& GameManager::ActiveScene() const {
    return scenes_.ActiveSceneName();
}

void GameManager::StartRun(const std::string& firstScene) {
    // Set before the scene is built, so a scene change requested during the build goes through the
    // loading screen instead of only being recorded.
    running_ = true;
    scenes_.LoadScene(firstScene);
    if (_source_scene.empty()) _source_scene = ActiveScene();
    if (ActiveScene() != SceneTags::TITLE) return;
    ReadUserData();
    _source_scene = SceneTags::TITLE;
    game_.bgm().ChangeBGMOnSceneLoaded(SceneTags::TITLE);
    loadingScenes->PlayIn();
}

// Scene changes.

void GameManager::Load(const std::string& destination) {
    _destination_scene = destination;
    if (running_) loadingScenes->LoadScene(_source_scene, destination);
}

void GameManager::GoToTitleScene() {
    // An empty source matches none of the loading screen's special cases, so the way to the title
    // is a plain fade with a change of music.
    _source_scene.clear();
    Load(std::string(SceneTags::TITLE));
}

void GameManager::GoToStageSelectScene() {
    _source_scene = ActiveScene();
    Load(std::string(SceneTags::STAGE_SELECT));
}

void GameManager::GoToStartingSkillsScene(int stage) {
    // Choosing another stage drops the files of the one in progress and leaves Current_stage at -1
    // until GoToStageSessionScene sets it.
    if (stage != user_.Data().Current_stage()) {
        DeleteStageSessionFiles();
        _is_in_starting_skills_stage = stage;
    }
    Save();
    Load(std::string(SceneTags::STARTING_SKILLS));
}

void GameManager::GoToStageSessionScene(int stage) {
    if (stage < 0 || stage >= static_cast<int>(SceneTags::STAGE.size())) {
        Log::Errorf("No stage scene {}", stage);
        return;
    }
    // Going back to the current stage, as after a stage story, keeps its session files. For
    // another stage the delete must come first, because it resets Current_stage to -1.
    if (stage != user_.Data().Current_stage()) {
        DeleteStageSessionFiles();
        user_.Data().Current_stage(stage);
    }
    Save();
    Load(std::string(SceneTags::STAGE[static_cast<std::size_t>(stage)]));
}

void GameManager::GoToDialogueScene(const StoryBaseEvent& story_to_display) {
    _story_to_display = story_to_display;
    // DisplayNewMainStory reads the story stored just above, so that assignment must stay first.
    // From stage select with Current_main_story_index 5, main story 5 is a replay and main story 6
    // is not; a story of another type opened there is a replay too.
    _replay_story_at_stageselect =
        _source_scene == SceneTags::STAGE_SELECT &&
        !(story_to_display.Story_type() == StoryType::MAIN && DisplayNewMainStory());
    Load(std::string(SceneTags::DIALOGUE));
}

void GameManager::GoToEndScene() {
    // Booked here because OnChangeScene books a main story only on entering stage select, which
    // this route skips.
    AddMainStoryProgress();
    _first_time_complete = false;
    _source_scene = ActiveScene();
    Load(std::string(SceneTags::END));
}

void GameManager::OnChangeScene(const std::string& scene) {
    if (scene == SceneTags::STAGE_SELECT) {
        if (_source_scene == SceneTags::DIALOGUE && !_replay_story_at_stageselect) {
            AddMainStoryProgress();
        }
    } else if (scene == SceneTags::DIALOGUE) {
        if (DialogueManager::self() != nullptr && _story_to_display) {
            LoadDialogue(*_story_to_display);
        }
        // With 7 main stories, a first showing of number 6 passes this test, and OnDialogueEnded
        // then goes to the end scene.
        if (!_replay_story_at_stageselect && _story_to_display &&
            _story_to_display->Story_type() == StoryType::MAIN &&
            _story_to_display->Story_num() + 1 == game_data_.GetMainStoryCount()) {
            _first_time_complete = true;
        }
    } else if (SceneTags::IsStageScene(scene, game_data_.GetStageCount())) {
        // Set before StartSession, so that code run from there already sees it.
        if (_source_scene == SceneTags::DIALOGUE) _return_to_stagesession_from_story = true;
        if (StageManager* sm = StageManager::self()) sm->StartSession();
    }
    // Moved on last, because the branches above need it to name the scene that was left.
    _source_scene = ActiveScene();
}

// Story.

bool GameManager::LoadDialogue(const StoryBaseEvent& story) {
    // Called from OnChangeScene, story refers to the value inside _story_to_display itself, so
    // resetting that member in this method would leave the reference dangling.
    _story_to_display = story;
    DialogueManager* dm = DialogueManager::self();
    if (dm == nullptr) return false;
    if (!dm->ReadStoryFile(story)) {
        // A story that cannot be read would leave the user in an empty dialogue for good.
        Log::Errorf("Story {} is skipped", story.File_path());
        // Put off by a frame so that OnChangeScene, which may be the caller, first finishes
        // setting _first_time_complete and _source_scene.
        handles_.NextFrame([this] { OnDialogueEnded(); });
        return false;
    }
    // Added before the start, so that an end raised while starting is not missed.
    dm->OnDialogueEndedEvent.Add([this] { OnDialogueEnded(); });
    dm->StartDialogue();
    return true;
}

void GameManager::OnDialogueEnded() {
    if (_replay_story_at_stageselect) {
        GoToStageSelectScene();
        return;
    }
    // With no story remembered, the end is handled like that of a main story.
    const StoryType type = _story_to_display ? _story_to_display->Story_type() : StoryType::MAIN;
    if (type == StoryType::STAGE || type == StoryType::DESTINY) {
        GoToStageSessionScene(user_.Data().Current_stage());
    } else if (_first_time_complete) {
        GoToEndScene();
    } else {
        GoToStageSelectScene();
    }
}

// The comparison is strict: at index 5, story 5 is already counted and story 6 is new.
bool GameManager::DisplayNewMainStory() const {
    return _story_to_display &&
           _story_to_display->Story_num() > user_.Data().Current_main_story_index();
}

// Progress.

void GameManager::AddMainStoryProgress() {
    if (DisplayNewMainStory()) {
        const StoryBaseEvent& story = *_story_to_display;
        user_.Data().Current_main_story_index(story.Story_num());
        // In both unlock fields -1 means that nothing is unlocked.
        if (story.Unlock_main() != -1) {
            user_.Data().Next_Main_story_index(story.Unlock_main());
            Log::Infof("Add Main_story_Progress:{}", story.Unlock_main());
        }
        if (story.Unlock_stage() != -1) AddGameProgress(story.Unlock_stage());
    }
    // Forgotten even if it was not new, so a later entry into stage select cannot count it again.
    _story_to_display.reset();
    Save();
}

void GameManager::AddGameProgress(int stage) {
    user_.StartChallengingStage(stage);
    // Also resets Current_stage to -1, so the next start of a stage counts as a new one.
    DeleteStageSessionFiles();
    user_.Data().Stage_story_index(0);
    Log::Infof("Add Game Progress:{}", user_.Data().Game_progress());
    Save();
}

void GameManager::AddPlayedProgress(int stage) {
    // Raised but never lowered: playing stage 1 with a record of 3 leaves 3.
    if (user_.Data().Played_progress() < stage) user_.Data().Played_progress(stage);
    Save();
}

// The early returns leave the remembered story in place; it is cleared only when counted. Nothing
// is saved here, so the new index needs a later Save.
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

// A save of the stage's files still waiting for its renames is settled first, so it can
// never put an older progress file over this one.
bool GameManager::Save() {
    SessionFiles().Settle();
    return user_.SaveData(game_data_.User_data_save_file());
}

void GameManager::ReadUserData() {
    SessionFiles().Settle();
    user_.ReadData(game_data_.User_data_save_file());
}

void GameManager::DeleteStageSessionFiles() {
    SessionFiles().Delete();
    // Changed in memory only; a caller that wants it on disk must call Save afterwards.
    user_.Data().Current_stage(-1);
}

StageSessionFiles GameManager::SessionFiles() {
    return StageSessionFiles(
        fs_, game_data_.Stage_session_save_file(), game_data_.User_session_save_file(),
        game_data_.Opponent_session_save_file(), game_data_.User_data_save_file());
}

}  // namespace vb
