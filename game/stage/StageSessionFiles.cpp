/*
 * Saves and loads an unfinished stage as one set of three texts: the board, the user and the
 * opponent. Load settles any interrupted save, then tries LoadSaved, and falls back to a new
 * session for all three owners. An empty error from LoadSaved means no set was there, while a
 * filled one leads to Refuse.
 */
#include "game/stage/StageSessionFiles.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

StageSessionFiles::StageSessionFiles(FileSystem& fs, std::string stage_path, std::string user_path,
                                     std::string opponent_path)
    : set_(fs, {std::move(stage_path), std::move(user_path), std::move(opponent_path)}) {}

bool StageSessionFiles::Save(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                             PlayerSessionDataManager& opponent) {
    std::vector<std::string> texts;
    texts.reserve(3);
    // The order must match the paths given to the constructor and the indexes read in LoadSaved.
    texts.push_back(stage.EncodeData());
    texts.push_back(user.EncodeData());
    texts.push_back(opponent.EncodeData());
    return set_.Write(texts);
}

bool StageSessionFiles::Load(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                             PlayerSessionDataManager& opponent) {
    refused_message_.clear();
    // Needed before decoding, which compares the saved counts with these lists, and before
    // NewSession, which sets up the squares in them.
    stage.SetupElectoralTilesCollection();
    stage.SetupDVTilesCollection();
    std::string error;
    if (!set_.Recover()) {
        // The files stay as they are: a later start, with the disk working, resumes them.
        refused_message_ = "the saved files could not be settled after an interrupted save";
    } else if (LoadSaved(stage, user, opponent, error)) {
        return true;
    } else if (!error.empty()) {
        Refuse(std::move(error));
    }
    // Reached when recovery failed, when no set exists and when a set was refused.
    stage.NewSession();
    user.NewData();
    opponent.NewData();
    return false;
}

// All three are read and checked before any is taken, so a set is never half loaded.
bool StageSessionFiles::LoadSaved(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                                  PlayerSessionDataManager& opponent, std::string& error) {
    SessionFileSet::ReadResult files = set_.Read();
    if (files.status == SessionFileSet::Status::Absent) return false;
    Log::Info("Load Session");
    if (files.status == SessionFileSet::Status::Damaged) {
        error = files.error;
        return false;
    }
    auto board = stage.DecodeData(files.texts[0], "StageSessionData", error);
    // Each decode runs only if the one before succeeded, so error keeps the first failure.
    auto first = board ? user.DecodeData(files.texts[1], "UserSessionData", error) : std::nullopt;
    auto second =
        first ? opponent.DecodeData(files.texts[2], "OpponentSessionData", error) : std::nullopt;
    if (!second) return false;
    stage.ApplyData(std::move(*board));
    user.ApplyData(std::move(*first));
    opponent.ApplyData(std::move(*second));
    return true;
}

bool StageSessionFiles::Refuse(std::string reason) {
    Log::Errorf("The saved stage cannot be resumed: {}. It is kept aside and a new stage starts.",
                reason);
    // Moves the refused set out of the way, so that the new stage's saves do not replace it.
    set_.SetAside();
    refused_message_ = std::move(reason);
    return false;
}

bool StageSessionFiles::Exists() {
    return set_.Exists();
}

void StageSessionFiles::Delete() {
    if (set_.Exists()) set_.Remove();
}

}  // namespace vb
