/*
 * Saves and resumes a stage as one set of files: the board, both candidates, the progress record
 * if used, and the turn log. Save encodes everything before the set writes anything, and the texts
 * must follow the order of the paths given to the set. Load first settles an interrupted save,
 * then decodes all three session texts before applying them. Where nothing can be resumed, it
 * starts a new session and empties the log.
 */
#include "game/stage/StageSessionFiles.h"

#include <filesystem>

#include "game/progress/UserDataManager.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stage/TurnLog.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// The commit record's note: whether the save was made on the stage's first day, which the
// countdown alone cannot tell once a starting skill has moved it.
constexpr std::string_view kFirstDay = "first_day";
constexpr std::string_view kLaterDay = "later_day";

// The log has no path of its own in the constructor; it is placed in the folder of the stage file.
std::string LogPath(const std::string& stage_path) {
    return (std::filesystem::path(stage_path).parent_path() / TurnLog::kFileName).string();
}

// The progress file when there is one, then the turn log.
std::vector<std::string> Companions(std::string progress_path, std::string log_path) {
    // The order is relied on elsewhere: Save adds the progress text before the log's, and
    // LoadSaved takes the last companion as the log.
    std::vector<std::string> companions;
    if (!progress_path.empty()) companions.push_back(std::move(progress_path));
    companions.push_back(std::move(log_path));
    return companions;
}

}  // namespace

// set_ is declared first and so is initialised first, which lets it copy progress_path before the
// next member moves it. stage_path is never moved, because LogPath still reads it twice.
StageSessionFiles::StageSessionFiles(FileSystem& fs, std::string stage_path, std::string user_path,
                                     std::string opponent_path, std::string progress_path,
                                     TurnLog* log)
    : set_(fs, {stage_path, std::move(user_path), std::move(opponent_path)},
           Companions(progress_path, LogPath(stage_path))),
      progress_path_(std::move(progress_path)),
      log_path_(LogPath(stage_path)),
      fs_(fs),
      log_(log) {}

bool StageSessionFiles::Save(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                             PlayerSessionDataManager& opponent, UserDataManager* progress) {
    // A mismatch would give the set the wrong number of texts, for example four texts for five
    // files when a path is set but no record is passed.
    if (progress_path_.empty() != (progress == nullptr)) {
        Log::Error("The stage's files and the progress record are saved together or not at all");
        return false;
    }
    std::vector<std::string> texts;
    texts.reserve(5);
    texts.push_back(stage.EncodeData());
    texts.push_back(user.EncodeData());
    texts.push_back(opponent.EncodeData());
    if (progress) texts.push_back(progress->EncodeData());
    // Without a log an empty one is encoded, so the last file of the set still has its text.
    texts.push_back(log_ ? log_->Encode() : TurnLog().Encode());
    if (!set_.Write(texts, std::string(stage.First_day() ? kFirstDay : kLaterDay))) return false;
    // The backup is made only after the whole set was written. Index 3 is the progress text, since
    // the three session texts come before it.
    if (progress) progress->SaveBackup(progress_path_, texts[3]);
    return true;
}

bool StageSessionFiles::Settle() {
    return set_.Recover();
}

bool StageSessionFiles::Load(StageSessionDataManager& stage, PlayerSessionDataManager& user,
                             PlayerSessionDataManager& opponent) {
    refused_message_.clear();
    stage.SetupElectoralTilesCollection();
    stage.SetupDVTilesCollection();
    std::string error;
    // This failure does not go through Refuse, which would move the files aside.
    if (!set_.Recover()) {
        // The files stay as they are: a later start, with the disk working, resumes them.
        refused_message_ = "the saved files could not be settled after an interrupted save";
    } else if (LoadSaved(stage, user, opponent, error)) {
        // An empty error after a false answer means that no save was there, so nothing is refused
        // and no message is kept.
        return true;
    } else if (!error.empty()) {
        Refuse(std::move(error));
    }
    stage.NewSession();
    user.NewData();
    opponent.NewData();
    if (log_) log_->Clear();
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
    // Each text is decoded only if the one before it was accepted, so error keeps the first
    // reason, and a value in second means that all three are good.
    auto board = stage.DecodeData(files.texts[0], "StageSessionData", error);
    auto first = board ? user.DecodeData(files.texts[1], "UserSessionData", error) : std::nullopt;
    auto second =
        first ? opponent.DecodeData(files.texts[2], "OpponentSessionData", error) : std::nullopt;
    if (!second) return false;
    std::optional<bool> first_day;
    // Any other note leaves first_day empty, and ApplyData then judges it from the countdown.
    if (files.note == kFirstDay || files.note == kLaterDay) first_day = files.note == kFirstDay;
    stage.ApplyData(std::move(*board), first_day);
    user.ApplyData(std::move(*first));
    opponent.ApplyData(std::move(*second));
    // The log is not essential: a missing or unreadable one is cleared and the stage still
    // resumes.
    if (log_) {
        const std::optional<std::string>& log = files.companions.back();
        if (!log || !log_->Decode(*log)) log_->Clear();
    }
    return true;
}

// The reason is logged before it is moved into the message that RefusedMessage returns.
bool StageSessionFiles::Refuse(std::string reason) {
    Log::Errorf("The saved stage cannot be resumed: {}. It is kept aside and a new stage starts.",
                reason);
    set_.SetAside();
    refused_message_ = std::move(reason);
    return false;
}

bool StageSessionFiles::Exists() {
    return set_.Exists();
}

void StageSessionFiles::Delete() {
    if (!set_.Exists()) return;
    set_.Remove();
    // Named by no commit record any more, it would never be read; it goes with its stage.
    if (fs_.Exists(log_path_)) fs_.Remove(log_path_);
}

}  // namespace vb
