#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/progress/TutorialType.h"
#include "game/progress/UserData.h"
#include "platform/json/JsonListMemo.h"

namespace vb {

class FileSystem;
class GameData;
class StageData;

// Owns the user's progress record for the whole run: creates it for a first run, reads and
// writes the "UserData" file, and answers the progress questions of the rest of the game.
//
// Every save also keeps a copy beside the file ("UserData.bak"). A damaged file is moved
// aside, never overwritten, and the copy is used instead; LoadProblem() then says what
// happened, for the title screen to show.
class UserDataManager {
  public:
    UserDataManager(FileSystem& fs, const GameData& game_data);
    ~UserDataManager();
    UserDataManager(const UserDataManager&) = delete;
    UserDataManager& operator=(const UserDataManager&) = delete;

    // The live instance of this thread; none once the application has started quitting.
    static UserDataManager* self();

    UserData& Data() { return data; }
    const UserData& Data() const { return data; }
    bool IsWatchingAd() const { return _isWatchingAd; }
    void IsWatchingAd(bool watching) { _isWatchingAd = watching; }

    // File.
    void ReadData(const std::string& filename);
    bool SaveData(const std::string& filename);
    // The file's text for the record as it is now; a save written with the stage's files
    // puts it out itself and then keeps its copy with SaveBackup.
    std::string EncodeData();
    void SaveBackup(const std::string& filename, std::string_view text);
    void NewData();
    // Empty unless the last ReadData met a damaged or missing file and recovered.
    const std::string& LoadProblem() const { return load_problem_; }
    // The name of the backup kept beside a "UserData" file.
    static std::string BackupName(const std::string& filename) { return filename + ".bak"; }

    // Progress questions (stage numbers).
    bool FirstTimeLoadGame() const { return data.Game_progress() == -1; }
    bool HasUnlockedStage(int stage) const { return data.Game_progress() >= stage; }
    bool IsChallengingStage(int stage) const { return stage == data.Game_progress(); }
    bool HasWonStage(int stage) const { return stage < data.Game_progress(); }
    void StartChallengingStage(int stage);

    // Tutorial.
    bool CheckTutorialRecord(TutorialType t) const;
    void RecordTutorial(TutorialType t);

    // Starting skills chosen for the next new stage.
    void SelectStartingSkill(int index) { data.Selected_starting_skills().push_back(index); }
    bool HasSelectedStartingSkill(int index) const;
    void ClearStartingSkill() { data.Selected_starting_skills().clear(); }

    // Destiny record.
    void RecordDestiny(int stage, bool story, int idx, bool accept, int result);
    bool AllDestinyStoryRecorded(int stage) const;
    bool CheckDestinyStoryRecord(int stage, int story_num, int result) const;
    std::pair<int, int> GetDestinyProgress(int stage, bool story, int event_num) const;
    void SetupDestinyRecord();
    // Gives stages and destiny events added by newer content their entries; true if any.
    bool CheckDestinyRecordUpdate();

    // The application quits while active_scene is shown: saves unless a stage, the
    // starting-skill screen or a rewarded ad is running. self() answers none from now on.
    void OnApplicationQuit(std::string_view active_scene);

  private:
    // The stage's destiny record, or none (logged) outside the stored list.
    const StageDestinyRecord* StageRecord(int stage) const;
    // Loads one file into the record; false with error when it is missing or damaged.
    bool LoadFile(const std::string& filename, std::string& error);
    // Falls back to the backup copy after the file itself could not be used.
    bool LoadBackup(const std::string& filename, const std::string& why);
    void AddStageRecords(StageDestinyRecord& record, const StageData& stage) const;

    FileSystem& fs_;
    const GameData& game_data_;
    bool appIsQuitting = false;
    bool _isWatchingAd = false;
    UserData data;
    // Saved at every turn start; the destiny records of the other stages do not change.
    JsonListMemo<StageDestinyRecord> record_texts_;
    std::string load_problem_;
    static thread_local UserDataManager* _self;
};

}  // namespace vb
