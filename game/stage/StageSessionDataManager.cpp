/*
 * Keeps the board-wide record of the running stage and moves it between memory, the board's
 * squares and save text. The square lists must be built first, because saving gathers each
 * square's data by its position in them and loading hands it back by the same position. Decoding
 * only checks a text and returns a record, and applying that record is a separate step, so a
 * refused save leaves the running stage untouched. Changes of turn and countdown are announced
 * through events.
 */
#include "game/stage/StageSessionDataManager.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/data/StageData.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vb {

// Each thread has its own pointer, so self() finds a manager only on the thread that constructed
// it.
thread_local StageSessionDataManager* StageSessionDataManager::self_ = nullptr;

StageSessionDataManager* StageSessionDataManager::self() {
    return self_;
}

// The larger of the two countdowns becomes the limit for saved games: with a stage of 30 days,
// passing 0 gives 30 and passing 35 gives 35.
StageSessionDataManager::StageSessionDataManager(const StageData& stage, Board& board,
                                                 FileSystem& files, int longest_countdown)
    : stage_(stage),
      board_(board),
      files_(files),
      longest_countdown_(std::max(longest_countdown, stage.Countdown())) {
    self_ = this;
}

StageSessionDataManager::~StageSessionDataManager() {
    // A manager constructed later on this thread has already replaced the pointer, and destroying
    // the older one must not unregister it.
    if (self_ == this) self_ = nullptr;
}

bool StageSessionDataManager::ReadData(const std::string& filename) {
    // Both outcomes below need the lists: a new session sets up the squares in them, and decoding
    // compares their sizes with the save.
    SetupElectoralTilesCollection();
    SetupDVTilesCollection();
    if (!files_.Exists(filename)) {
        NewSession();
        return false;
    }
    Log::Info("Load Session");
    std::optional<std::string> text = files_.ReadFile(filename);
    std::string error = "cannot be read";
    std::optional<StageSessionData> data;
    // Without a text the preset reason stays in error; a failed decode replaces it with its own.
    if (text) data = DecodeData(*text, filename, error);
    if (!data) {
        Log::Errorf("{}: {}", filename, error);
        return false;
    }
    ApplyData(std::move(*data));
    return true;
}

bool StageSessionDataManager::SaveData(const std::string& filename) {
    return WriteFileAtomic(files_, filename, EncodeData());
}

void StageSessionDataManager::NewSession() {
    _data = StageSessionData();
    _data._current_countdown = stage_.Countdown();
    _first_day = true;
    // Listeners of the turn event run here, before the squares get their regions' values.
    WhoseTurn(0);
    for (ElectoralTile* tile : _electoral_tile_obj) {
        // A region the stage does not describe is a content error, logged by the lookup.
        if (std::optional<float> cp = stage_.GetRegionCP(tile->GetRegion()))
            tile->DefaultSetup(*cp);
    }
    DefaultDV();
}

void StageSessionDataManager::DefaultDV() {
    // The countdown runs downwards, so the next day on the schedule is a smaller number: 30 days
    // with an interval of 5 gives 25.
    _data._dv_next_spawn_delete_day = stage_.Countdown() - stage_.Dv_spawn_interval();
    _data._dv_all_status = DVStatus::NOTHING;
}

void StageSessionDataManager::SetupElectoralTilesCollection() {
    _electoral_tile_obj = board_.ElectoralTiles();
    // The cores' lists are emptied first because this can run more than once for a board, and each
    // square would otherwise be added again.
    for (CoreTile* core : board_.CoreTiles())
        core->ClearRegionElectoralTiles();
    for (ElectoralTile* tile : _electoral_tile_obj)
        if (CoreTile* core = board_.GetCoreTile(tile->GetRegion()))
            core->AddRegionElectoralTile(tile);
}

void StageSessionDataManager::SetupDVTilesCollection() {
    _dv_tile_obj = board_.DVTiles();
}

void StageSessionDataManager::WhoseTurn(int who) {
    _data._whose_turn = who;
    OnSetWhoseTurn.Invoke(who);
}

// Any call ends the first day, whatever n is. Listeners receive the value after the change: 30
// with n = 1 sends 29.
void StageSessionDataManager::DecrementCountdown(int n) {
    _first_day = false;
    _data._current_countdown -= n;
    OnCountdownDecrementedEvent.Invoke(_data._current_countdown);
}

DragonValleyTile* StageSessionDataManager::GetDVTile(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(_dv_tile_obj.size())) return _dv_tile_obj[idx];
    Log::Errorf("Dragon valley square {} out of range", idx);
    return nullptr;
}

// A bad index is logged by GetDVTile and answers NOTHING, so callers need no null check.
DVStatus StageSessionDataManager::GetDVStatusOf(int idx) const {
    DragonValleyTile* tile = GetDVTile(idx);
    return tile ? tile->GetThisStatus() : DVStatus::NOTHING;
}

// Not const, because it first refreshes the record from the squares, which hold the current state
// during play.
std::string StageSessionDataManager::EncodeData() {
    Log::Info("Write StageSessionData");
    _data.electoral_tiles.resize(_electoral_tile_obj.size());
    for (std::size_t i = 0; i < _electoral_tile_obj.size(); ++i)
        _data.electoral_tiles[i] = _electoral_tile_obj[i]->Data();
    _data.dv_tiles.resize(_dv_tile_obj.size());
    for (std::size_t i = 0; i < _dv_tile_obj.size(); ++i)
        _data.dv_tiles[i] = _dv_tile_obj[i]->Data();
    return JsonEncode(_data, "StageSessionData", tile_texts_);
}

std::optional<StageSessionData> StageSessionDataManager::DecodeData(std::string_view text,
                                                                    std::string_view source,
                                                                    std::string& error) const {
    StageSessionData data;
    if (JsonResult result = JsonDecode(text, data, source); !result) {
        error = result.error;
        return std::nullopt;
    }
    // ApplyData indexes the saved lists by the board's positions, so a shorter list would be read
    // past its end.
    if (data.electoral_tiles.size() != _electoral_tile_obj.size() ||
        data.dv_tiles.size() != _dv_tile_obj.size()) {
        error = fmt::format(
            "{}: it holds {} electoral and {} dragon-valley squares, the board has {} and {}",
            source, data.electoral_tiles.size(), data.dv_tiles.size(), _electoral_tile_obj.size(),
            _dv_tile_obj.size());
        return std::nullopt;
    }
    // The limit itself is accepted: with a limit of 35, a countdown of 35 loads and 36 is refused.
    if (data._current_countdown > longest_countdown_) {
        error =
            fmt::format("{}: _current_countdown {} is more than the {} days this stage can have",
                        source, data._current_countdown, longest_countdown_);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < data.electoral_tiles.size(); ++i) {
        if (data.electoral_tiles[i].HasAllLevelValues()) continue;
        error = fmt::format("{}: electoral_tiles[{}] does not have {} level values", source, i,
                            ElectoralTileData::kLevels);
        return std::nullopt;
    }
    return data;
}

// The record's lists must be as long as the board's, which DecodeData has checked. Squares get
// their state before the turn event goes out, so its listeners meet the loaded board.
void StageSessionDataManager::ApplyData(StageSessionData data, std::optional<bool> first_day) {
    _data = std::move(data);
    for (std::size_t i = 0; i < _electoral_tile_obj.size(); ++i)
        _electoral_tile_obj[i]->SetData(_data.electoral_tiles[i]);
    for (std::size_t i = 0; i < _dv_tile_obj.size(); ++i) {
        _dv_tile_obj[i]->SetData(_data.dv_tiles[i]);
        // The square already has its loaded state when its handler, if it has one, is told to
        // spawn.
        if (auto* handler = DragonValleyEventHandler::Of(_dv_tile_obj[i]))
            handler->SpawnSomething();
    }
    // The value does not change; the call is made for its event, which tells listeners whose turn
    // was loaded.
    WhoseTurn(_data._whose_turn);
    // Without a given answer, a countdown still at the stage's own start counts as the first day.
    // If a skill raised 30 to 35, that comparison says no, which is why a caller can pass the
    // saved answer.
    _first_day = first_day.value_or(_data._current_countdown == stage_.Countdown());
}

}  // namespace vb
