#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage/StageSessionData.h"
#include "platform/events/Event.h"
#include "platform/json/JsonListMemo.h"

namespace vb {

class Board;
class DragonValleyTile;
class ElectoralTile;
class FileSystem;
class StageData;

// Owns the board-wide state of the stage being played: countdown, whose turn, the states of
// the electoral and dragon-valley squares and the dragon-valley schedule.
class StageSessionDataManager {
  public:
    // longest_countdown: the most days a stage of this kind can start with, its own
    // countdown and whatever starting skills add; 0 takes the stage's own countdown.
    StageSessionDataManager(const StageData& stage, Board& board, FileSystem& files,
                            int longest_countdown = 0);
    ~StageSessionDataManager();
    StageSessionDataManager(const StageSessionDataManager&) = delete;
    StageSessionDataManager& operator=(const StageSessionDataManager&) = delete;

    // Out of line: g++ 12 with -fsanitize=undefined miscompiles an inline read of a
    // thread_local from another file.
    static StageSessionDataManager* self();

    // Builds the square lists, then loads filename or, without one, starts a new stage.
    // True when a saved stage was loaded; a file that is damaged or does not fit the board
    // is logged and answers false without starting anything.
    bool ReadData(const std::string& filename);
    // Writes the record to filename, replacing the file safely. False (logged) on failure.
    bool SaveData(const std::string& filename);

    void NewSession();
    void DefaultDV();
    void SetupElectoralTilesCollection();
    void SetupDVTilesCollection();

    int GetWhoseTurn() const { return _data._whose_turn; }
    int WhoseTurn() const { return _data._whose_turn; }
    void WhoseTurn(int who);
    void DecrementCountdown(int n);

    const std::vector<ElectoralTile*>& GetElectoralTilesCollection() const {
        return _electoral_tile_obj;
    }
    const std::vector<DragonValleyTile*>& GetDVTilesCollection() const { return _dv_tile_obj; }
    DragonValleyTile* GetDVTile(int idx) const;
    DVStatus GetDVStatusOf(int idx) const;

    StageSessionData& Data() { return _data; }
    void Data(StageSessionData data) { _data = std::move(data); }
    bool First_day() const { return _first_day; }

    // The save-file text, after putting every square's state at its position.
    std::string EncodeData();
    // Reads a saved text without touching the stage. Nothing (with the reason in error) when
    // it is damaged, its lists do not match the board's collections or its countdown is
    // more than the stage can start with.
    std::optional<StageSessionData> DecodeData(std::string_view text, std::string_view source,
                                               std::string& error) const;
    // Takes a record from DecodeData: hands each square its state. first_day as it was
    // saved; none judges it from the countdown.
    void ApplyData(StageSessionData data, std::optional<bool> first_day = std::nullopt);

    Event<int> OnSetWhoseTurn;
    Event<int> OnCountdownDecrementedEvent;

  private:
    const StageData& stage_;
    Board& board_;
    FileSystem& files_;
    int longest_countdown_;
    std::vector<ElectoralTile*> _electoral_tile_obj;
    std::vector<DragonValleyTile*> _dv_tile_obj;
    StageSessionData _data;
    // Each turn's save changes a few squares: the others' texts are copied.
    JsonListMemo<ElectoralTileData> tile_texts_;
    bool _first_day = false;

    static thread_local StageSessionDataManager* self_;
};

}  // namespace vb
