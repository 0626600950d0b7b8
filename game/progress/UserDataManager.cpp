/*
 * Loads, saves and queries the one progress record held in memory. ReadData tries the file, then
 * the backup, then a new record, and after either load CheckDestinyRecordUpdate extends the
 * destiny lists to cover the current game data. SaveData writes the file first and the backup
 * second. The destiny queries go through StageRecord, which turns a stage outside the stored list
 * into null. OnApplicationQuit raises the flag that makes self() answer null, then saves if the
 * scene allows it.
 */
#include "game/progress/UserDataManager.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/progress/SceneTags.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vb {

// One pointer per thread: an instance built on one thread is not found through self() on another.
thread_local UserDataManager* UserDataManager::_self = nullptr;

UserDataManager::UserDataManager(FileSystem& fs, const GameData& game_data)
    : fs_(fs), game_data_(game_data) {
    _self = this;
}

UserDataManager::~UserDataManager() {
    // Only the registered instance clears the pointer. If B was built after A on the same thread,
    // destroying A leaves B registered.
    if (_self == this) _self = nullptr;
}

UserDataManager* UserDataManager::self() {
    return _self != nullptr && !_self->appIsQuitting ? _self : nullptr;
}

void UserDataManager::ReadData(const std::string& filename) {
    Log::Info("Read User Data");
    // Cleared first, so a message from an earlier read does not outlive a clean one.
    load_problem_.clear();
    if (!fs_.Exists(filename)) {
        // On a first run neither file exists, so a new record starts without any load problem
        // being reported.
        if (fs_.Exists(BackupName(filename)) && LoadBackup(filename, "was missing")) return;
        NewData();
        return;
    }
    std::string error;
    if (LoadFile(filename, error)) {
        // A file that already covers the game data is not rewritten.
        if (CheckDestinyRecordUpdate()) SaveData(filename);
        Log::Info("Data exists");
        return;
    }
    // Moved away before LoadBackup runs, because its SaveData writes under this same name. If the
    // move gives no new name, the messages fall back to filename.
    auto aside = MoveAside(fs_, filename);
    Log::Errorf("UserData unreadable, kept as {}: {}", aside.value_or(filename), error);
    if (LoadBackup(filename, "was damaged")) return;
    NewData();
    load_problem_ =
        fmt::format("進度檔已損毀，且沒有可用的備份，只能重新開始。\n損毀的檔案保留於 {}",
                    aside.value_or(filename));
}

bool UserDataManager::LoadFile(const std::string& filename, std::string& error) {
    auto text = fs_.ReadFile(filename);
    if (!text) {
        error = "cannot be read";
        return false;
    }
    // Decoding goes into a local record, so a failure, even halfway through, leaves data as it
    // was.
    UserData loaded;
    JsonResult result = JsonDecode(*text, loaded, filename);
    if (!result.ok) {
        error = result.error;
        return false;
    }
    data = std::move(loaded);
    return true;
}

bool UserDataManager::LoadBackup(const std::string& filename, const std::string& why) {
    std::string backup = BackupName(filename);
    std::string error;
    if (!LoadFile(backup, error)) {
        // A missing backup needs nothing more; an unreadable one is moved aside so that the next
        // save does not write over it.
        if (fs_.Exists(backup)) {
            auto aside = MoveAside(fs_, backup);
            Log::Errorf("UserData backup unreadable, kept as {}: {}", aside.value_or(backup),
                        error);
        }
        return false;
    }
    Log::Warningf("UserData {}; using its backup {}", why, backup);
    CheckDestinyRecordUpdate();
    // Puts the recovered record back under the main name, so the next start need not fall back
    // again. Progress is already in memory, whatever the write returns.
    SaveData(filename);
    load_problem_ = "進度檔無法使用，已從上一次的備份還原進度。";
    return true;
}

bool UserDataManager::SaveData(const std::string& filename) {
    std::string text = EncodeData();
    // A failed write returns before SaveBackup, so the backup keeps the previous state. A failed
    // backup is only logged, and the save still counts as done.
    if (!WriteFileAtomic(fs_, filename, text)) {
        Log::Errorf("Failed to write {}", filename);
        return false;
    }
    SaveBackup(filename, text);
    return true;
}

std::string UserDataManager::EncodeData() {
    Log::Info("Write UserData");
    return JsonEncode(data, "UserData", record_texts_);
}

// The copy follows the file, so a good state always exists in one of them.
void UserDataManager::SaveBackup(const std::string& filename, std::string_view text) {
    if (!WriteFileAtomic(fs_, BackupName(filename), text))
        Log::Errorf("Failed to write {}", BackupName(filename));
}

void UserDataManager::NewData() {
    Log::Info("New User Data");
    data = UserData();
    data.Stage_story_index(0);
    // Appends one entry per stage, so it relies on the list having just been emptied.
    SetupDestinyRecord();
}

void UserDataManager::StartChallengingStage(int stage) {
    // Progress only rises here: with 3 stored, starting stage 2 or 3 changes nothing, while 4
    // stores 4.
    if (data.Game_progress() >= stage) return;
    data.Game_progress(stage);
    Log::Infof("AddGameProgress {}", stage);
}

bool UserDataManager::CheckTutorialRecord(TutorialType t) const {
    const auto& record = data.TutorialRecord();
    return std::find(record.begin(), record.end(), t) != record.end();
}

void UserDataManager::RecordTutorial(TutorialType t) {
    if (!CheckTutorialRecord(t)) data.TutorialRecord().push_back(t);
}

bool UserDataManager::HasSelectedStartingSkill(int index) const {
    const auto& skills = data.Selected_starting_skills();
    return std::find(skills.begin(), skills.end(), index) != skills.end();
}

const StageDestinyRecord* UserDataManager::StageRecord(int stage) const {
    const auto& records = data.Stage_destiny_records();
    if (stage < 0 || stage >= static_cast<int>(records.size())) {
        Log::Error("Stage number out of bound!");
        return nullptr;
    }
    return &records[static_cast<std::size_t>(stage)];
}

void UserDataManager::RecordDestiny(int stage, bool story, int idx, bool accept, int result) {
    // Unlike StageRecord, this drops a stage outside the list without a log line.
    if (stage < 0 || stage >= static_cast<int>(data.Stage_destiny_records().size())) return;
    data.Stage_destiny_records()[static_cast<std::size_t>(stage)].Record(story, idx, accept,
                                                                         result);
}

bool UserDataManager::AllDestinyStoryRecorded(int stage) const {
    // Tested against the game data as well, since the stored list may be longer:
    // CheckDestinyRecordUpdate never shrinks it.
    if (stage < 0 || stage >= game_data_.GetStageCount()) {
        Log::Error("Stage number out of bound!");
        return false;
    }
    const auto* record = StageRecord(stage);
    return record != nullptr && record->CheckAllStoriesRecord();
}

bool UserDataManager::CheckDestinyStoryRecord(int stage, int story_num, int result) const {
    const auto* record = StageRecord(stage);
    // Story results are kept on the accept side alone, as AddStageRecords creates them, hence the
    // fixed true.
    return record != nullptr && record->GetRecord(true, story_num, true, result);
}

std::pair<int, int> UserDataManager::GetDestinyProgress(int stage, bool story,
                                                        int event_num) const {
    const auto* record = StageRecord(stage);
    // An unknown stage gives 0 seen of 0, so a caller that divides by the total must expect zero.
    return record != nullptr ? record->GetEventProgress(story, event_num) : std::pair{0, 0};
}

void UserDataManager::AddStageRecords(StageDestinyRecord& record, const StageData& stage) const {
    for (const auto& e : stage.GetAllDestinyEvents()) {
        int num = e.Event_num();
        if (e.Type() == DestinyType::STORY) {
            // Entries already stored keep their seen results. With 2 stories stored and events 0
            // to 3 listed, 0 and 1 are skipped, then 2 and 3 are appended in that order.
            if (num >= static_cast<int>(record.Destiny_story_record.size())) {
                record.AddNewRecord(true, num, true, e.AcceptResultsCount());
            }
        } else if (num >= static_cast<int>(record.Destiny_general_record.size())) {
            // Both calls share one size test made beforehand; once the first has added entry num,
            // the same test would be false and the reject list would be left out.
            record.AddNewRecord(false, num, true, e.AcceptResultsCount());
            record.AddNewRecord(false, num, false, e.RejectResultsCount());
        }
    }
}

void UserDataManager::SetupDestinyRecord() {
    auto& records = data.Stage_destiny_records();
    for (const auto& stage : game_data_._stage_datas) {
        AddStageRecords(records.emplace_back(), stage);
    }
}

bool UserDataManager::CheckDestinyRecordUpdate() {
    auto& records = data.Stage_destiny_records();
    bool changed = false;
    // A stage added by newer content gets an empty record first, then its events below.
    if (records.size() < game_data_._stage_datas.size()) {
        records.resize(game_data_._stage_datas.size());
        changed = true;
    }
    for (std::size_t i = 0; i < game_data_._stage_datas.size(); ++i) {
        const StageData& stage = game_data_._stage_datas[i];
        auto& record = records[i];
        int stories = stage.DestinyStoryEventCount();
        // Whatever is not a story counts as general, the same split AddStageRecords makes: 7
        // events with 3 stories leave 4.
        int general = static_cast<int>(stage.GetAllDestinyEvents().size()) - stories;
        // Compares numbers of events only; lists longer than the game data needs are left alone.
        if (static_cast<int>(record.Destiny_story_record.size()) >= stories &&
            static_cast<int>(record.Destiny_general_record.size()) >= general) {
            continue;
        }
        AddStageRecords(record, stage);
        changed = true;
    }
    return changed;
}

void UserDataManager::OnApplicationQuit(std::string_view active_scene) {
    // Set before the early returns, so self() answers null even when nothing is saved.
    appIsQuitting = true;
    if (active_scene == SceneTags::STARTING_SKILLS || _isWatchingAd) return;
    if (SceneTags::IsStageScene(active_scene, game_data_.GetStageCount())) return;
    SaveData(game_data_.User_data_save_file());
}

}  // namespace vb
