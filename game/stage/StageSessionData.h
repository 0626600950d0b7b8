/*
 * Holds the plain record of a stage's board-wide state and names its fields for the saved text.
 * Visit pairs each field with its key and, for two of them, an allowed range. The square lists are
 * matched to the board by position alone.
 */
#pragma once

#include <climits>
#include <vector>

#include "game/board/DragonValleyTileData.h"
#include "game/board/ElectoralTileData.h"
#include "platform/json/Range.h"

namespace vb {

// The board-wide state of a stage, saved as "StageSessionData". The square lists follow the
// board's electoral and dragon-valley collection orders.
struct StageSessionData {
    int _current_countdown = 0;
    std::vector<ElectoralTileData> electoral_tiles;
    std::vector<DragonValleyTileData> dv_tiles;
    // Index of the candidate to move, 0 or 1.
    int _whose_turn = 0;
    int _dv_next_spawn_delete_day = 0;
    DVStatus _dv_all_status = DVStatus::NOTHING;

    template <class V>
    void Visit(V& v) {
        v("_current_countdown", _current_countdown, Range{0, INT_MAX});
        v("electoral_tiles", electoral_tiles);
        v("dv_tiles", dv_tiles);
        v("_whose_turn", _whose_turn, Range{0, 1});
        // No range here, as the value may be negative: a countdown of 5 with a spawn interval of 8
        // starts it at -3.
        v("_dv_next_spawn_delete_day", _dv_next_spawn_delete_day);
        v("_dv_all_status", _dv_all_status);
    }

    int Current_countdown() const { return _current_countdown; }
    void Current_countdown(int countdown) { _current_countdown = countdown; }
    std::vector<ElectoralTileData>& Electoral_tiles() { return electoral_tiles; }
    std::vector<DragonValleyTileData>& Dv_tiles() { return dv_tiles; }
    int Whose_turn() const { return _whose_turn; }
    void Whose_turn(int who) { _whose_turn = who; }
    int Dv_next_spawn_delete_day() const { return _dv_next_spawn_delete_day; }
    void Dv_next_spawn_delete_day(int day) { _dv_next_spawn_delete_day = day; }
    DVStatus DV_All_status() const { return _dv_all_status; }
    void DV_All_status(DVStatus status) { _dv_all_status = status; }

    // Compares all fields, including both square lists element by element.
    bool operator==(const StageSessionData&) const = default;
};

}  // namespace vb
