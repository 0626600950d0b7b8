#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/app/LoadingScenesCtrl.h"
#include "game/data/StoryBaseEvent.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/ui/NodeRef.h"

namespace vb {

class FileSystem;
class Game;
class GameData;
class SceneManager;
class StageSessionFiles;
class UserDataManager;

// The application controller: changes scenes through the loading screen, remembers where
// the user came from and which story is shown, books progress in the user record, saves it
// and deletes the files of an unfinished stage.
class GameManager {
  public:
    explicit GameManager(Game& game);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The live instance of this thread; none once the application has started quitting.
    static GameManager* self();
    void Quit() { appIsQuitting = true; }

    // Builds the run's first scene at once and starts the controller in it. Before, scene
    // changes are only recorded (a stage played on its own, as the simulator's play does).
    void StartRun(const std::string& firstScene);
    bool InRun() const { return running_; }

    const std::string& Source_scene() const { return _source_scene; }
    const std::string& Destination_scene() const { return _destination_scene; }
    // A stage scene is being entered from a story dialogue.
    bool ResumePlayersTurn() const { return _return_to_stagesession_from_story; }
    void ResumePlayersTurn(bool value) { _return_to_stagesession_from_story = value; }
    const std::optional<StoryBaseEvent>& Story_to_display() const { return _story_to_display; }
    // The index of the destiny event whose story is shown; -1 for none.
    int Destiny_event_idx() const { return _destiny_event_idx; }
    void Destiny_event_idx(int idx) { _destiny_event_idx = idx; }
    // The stage the starting-skill screen was opened for; -1 for none.
    int Is_in_starting_skills_stage() const { return _is_in_starting_skills_stage; }
    void Is_in_starting_skills_stage(int stage) { _is_in_starting_skills_stage = stage; }
    bool Replay_story_at_stageselect() const { return _replay_story_at_stageselect; }
    bool First_time_complete() const { return _first_time_complete; }
    // No scene transition is running.
    bool FinishedTransition() const { return loadingScenes->FinishedTransition(); }

    // Scene changes.
    void GoToTitleScene();
    void GoToStageSelectScene();
    void GoToStartingSkillsScene(int stage);
    void GoToStageSessionScene(int stage);
    void GoToDialogueScene(const StoryBaseEvent& story_to_display);
    void GoToEndScene();
    // A scene has been loaded.
    void OnChangeScene(const std::string& scene);

    // Story.
    // Plays the story in the dialogue scene; a story that cannot be read ends at once.
    bool LoadDialogue(const StoryBaseEvent& story);
    void OnDialogueEnded();
    // The remembered story is a main story chapter not shown before.
    bool DisplayNewMainStory() const;

    // Progress.
    void AddMainStoryProgress();
    void AddGameProgress(int stage);
    void AddPlayedProgress(int stage);
    // After returning from a stage story: counts it while the stage has stories to unlock.
    void AddStageStoryProgress();
    // Records a destiny result seen on the current stage; a story's own number counts for a
    // story shown before it, which is then forgotten.
    void AddDestinyProgress(bool story, int event_num, bool accept, int result);

    // Files.
    bool Save();
    // Reads "UserData" once a save that a crash interrupted has been finished or dropped:
    // the progress file is saved with the stage's files at every turn start.
    void ReadUserData();
    void DeleteStageSessionFiles();

    // The stage select map's scroll position, kept across scenes.
    void RecordStageSelectView(Vector2 pos) { _stage_select_view_position = pos; }
    Vector2 RestoreStageSelectView() const { return _stage_select_view_position; }

    std::unique_ptr<LoadingScenesCtrl> loadingScenes;

  private:
    void Load(const std::string& destination);
    // The stage's session files with the progress file saved alongside.
    StageSessionFiles SessionFiles();
    const std::string& ActiveScene() const;

    Game& game_;
    FileSystem& fs_;
    const GameData& game_data_;
    UserDataManager& user_;
    SceneManager& scenes_;
    bool appIsQuitting = false;
    bool running_ = false;
    std::optional<StoryBaseEvent> _story_to_display;
    std::string _source_scene;
    std::string _destination_scene;
    bool _return_to_stagesession_from_story = false;
    bool _replay_story_at_stageselect = false;
    int _destiny_event_idx = -1;
    int _is_in_starting_skills_stage = -1;
    Vector2 _stage_select_view_position{0, 0};
    bool _first_time_complete = false;
    Subscription sceneLoaded_;
    ui::NodeRef canvas_;
    HandleGroup handles_;
    static thread_local GameManager* _self;
};

}  // namespace vb
