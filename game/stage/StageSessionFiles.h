#pragma once

#include <optional>
#include <string>

#include "game/stage/SessionFileSet.h"

namespace vb {

class FileSystem;
class PlayerSessionDataManager;
class StageSessionDataManager;
class TurnLog;
class UserDataManager;

// The files of an unfinished stage: "StageSessionData", "UserSessionData" and
// "OpponentSessionData", written and read as one set so that a crash at any moment resumes
// the last turn start whose three files were all written, never a mix of two turns. The
// progress file, when given, is written in the same save, so a resumed turn always finds
// the progress of its own start. The turn log ("TurnLog", beside them) goes in the same save
// too, so the log a resumed stage shows is the one of the turn it resumes.
class StageSessionFiles {
  public:
    // Full paths of the three files (GameData's save-file paths), in this order, and of the
    // progress file ("UserData"), or none. log is saved and loaded with them (none: an empty
    // log is saved).
    StageSessionFiles(FileSystem& fs, std::string stage_path, std::string user_path,
                      std::string opponent_path, std::string progress_path = {},
                      TurnLog* log = nullptr);

    // StageManager::SaveSessionFile: the board state, then candidate 0, then candidate 1,
    // then the progress record when the files have a progress path. False (logged) when the
    // disk failed; the save written before stays the one that loads.
    bool Save(StageSessionDataManager& stage, PlayerSessionDataManager& user,
              PlayerSessionDataManager& opponent, UserDataManager* progress = nullptr);

    // Finishes or drops a save that a crash interrupted, so that the progress file can be
    // read as it was last saved. False (logged) when the disk refused.
    bool Settle();

    // StageManager::LoadSessionFile: builds the board's square lists, then loads the saved set,
    // or makes a new session when there is none or it is damaged or does not fit the board
    // (such a set is moved aside and logged). True when a saved stage was loaded. The turn log
    // is the saved one, or empty for a new session or a save without one.
    bool Load(StageSessionDataManager& stage, PlayerSessionDataManager& user,
              PlayerSessionDataManager& opponent);

    // Why the last Load started a new stage although a saved one was there; empty otherwise.
    // The stage screen may show it.
    const std::string& RefusedMessage() const { return refused_message_; }

    // True when a saved stage exists (the board-state file alone decides).
    bool Exists();

    // GameManager::DeleteStageSessionFiles: only when a saved stage exists, then all files.
    void Delete();

  private:
    bool LoadSaved(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                   PlayerSessionDataManager& opponent, std::string& error);
    bool Refuse(std::string reason);

    SessionFileSet set_;
    std::string progress_path_;
    std::string log_path_;
    FileSystem& fs_;
    TurnLog* log_;
    std::string refused_message_;
};

}  // namespace vb
