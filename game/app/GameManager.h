#pragma once

#include <optional>
#include <string>

#include "game/story/StoryBaseEvent.h"

namespace vb {

class FileSystem;
class GameData;
class UserDataManager;

// The application controller: remembers where the user came from and which story is
// shown, books progress in the user record, saves it and deletes the files of an
// unfinished stage.
//
// Scene changes are requests for now: the destination is recorded, and the loading screen
// that carries them out arrives with the scene flow.
class GameManager {
  public:
    GameManager(FileSystem& fs, const GameData& game_data, UserDataManager& user);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The live instance of this thread; none once the application has started quitting.
    static GameManager* self();
    void Quit() { appIsQuitting = true; }

    const std::string& Destination_scene() const { return _destination_scene; }
    // A stage scene is being entered from a story dialogue.
    bool ResumePlayersTurn() const { return _return_to_stagesession_from_story; }
    void ResumePlayersTurn(bool value) { _return_to_stagesession_from_story = value; }
    const std::optional<StoryBaseEvent>& Story_to_display() const { return _story_to_display; }
    // The index of the destiny event whose story is shown; -1 for none.
    int Destiny_event_idx() const { return _destiny_event_idx; }
    void Destiny_event_idx(int idx) { _destiny_event_idx = idx; }
    // No scene transition is running (there is no transition yet).
    bool FinishedTransition() const { return !_doing_transition; }

    // Scene changes.
    void GoToStageSelectScene();
    void GoToDialogueScene(const StoryBaseEvent& story_to_display);
    bool Replay_story_at_stageselect() const { return _replay_story_at_stageselect; }
    // The remembered story is a main story chapter not shown before.
    bool DisplayNewMainStory() const;

    // Progress.
    void AddPlayedProgress(int stage);
    // After returning from a stage story: counts it while the stage has stories to unlock.
    void AddStageStoryProgress();
    // Records a destiny result seen on the current stage; a story's own number counts for a
    // story shown before it, which is then forgotten.
    void AddDestinyProgress(bool story, int event_num, bool accept, int result);

    // Files.
    bool Save();
    void DeleteStageSessionFiles();

  private:
    FileSystem& fs_;
    const GameData& game_data_;
    UserDataManager& user_;
    bool appIsQuitting = false;
    std::optional<StoryBaseEvent> _story_to_display;
    std::string _source_scene;
    std::string _destination_scene;
    bool _return_to_stagesession_from_story = false;
    bool _replay_story_at_stageselect = false;
    int _destiny_event_idx = -1;
    bool _doing_transition = false;
    static thread_local GameManager* _self;
};

}  // namespace vb
