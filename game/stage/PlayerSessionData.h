/*
 * Holds one candidate's plain data, the limits on its values and the one list of keys that JSON
 * reading and writing share. Visit hands the fields to a visitor by key, some with a range, so
 * both directions use the same names and bounds. PlayerSessionDataManager changes the record
 * during play and refills the square and ally names and ids just before it encodes. The four
 * ability vectors run in parallel: index i means the same ability in each.
 */
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "game/board/BoardTypesJson.h"
#include "game/data/RegionParamsDictionary.h"
#include "game/data/RouteDictionary.h"
#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/json/EnumRange.h"
#include "platform/json/InstanceRef.h"
#include "platform/json/Range.h"

namespace vb {

// One candidate's state in a stage, saved as "UserSessionData" or "OpponentSessionData".
// The live square and ally links are held by the owner; the file keeps their names (which
// restore them) and instance ids (which mean nothing to a later run).
struct PlayerSessionData {
    enum class MonsterRecord : int { NONE = 0, SUCCESS = 1, FAILED = 2 };

    static constexpr int kMaxMoney = 999999;
    static constexpr int kMaxPopularity = 999999999;
    static constexpr int kMaxCrystals = 9;
    // Steps left are at most what the most dice a roll throws can show.
    static constexpr int kMaxSteps = PhysicalDiceRoll::kMaxDice * 6;

    // The square fields here are a snapshot taken at the last encode or load; between saves the
    // owner's live links may have moved on.
    InstanceRef _current_tile;
    InstanceRef _prev_tile;
    std::string _current_tile_name;
    std::string _prev_tile_name;
    int _total_popularity = 0;
    int _money = 0;
    int _crystals = 0;
    int _blackMarketPoints = 0;
    int _steps_to_go = 0;
    // 0 to 3 is a way out of a square; NewData sets -1, no way chosen.
    int _direction = 0;
    bool _is_freezed = false;
    int _detention_turn = 0;
    int _freezed_turn = 0;
    bool _has_shield = false;
    std::vector<int> _int;
    MonsterRecord _monster_record = MonsterRecord::NONE;
    std::vector<std::string> _ally_names;
    std::vector<InstanceRef> _allies;
    std::vector<int> _ability_level;
    std::vector<int> _ability_remaining_CD;
    // Stays at 1 or more: ReduceAbilityMaxCD refuses a cut that would go lower.
    std::vector<int> _ability_max_CD_modified;
    std::vector<int> _ability_remaining_effective_turn;
    RouteDictionary _route_record;
    RegionParamsDictionary _region_params;

    // A field added above needs a line here too, or it is neither saved nor loaded.
    template <class V>
    void Visit(V& v) {
        v("_current_tile", _current_tile);
        v("_prev_tile", _prev_tile);
        v("_current_tile_name", _current_tile_name);
        v("_prev_tile_name", _prev_tile_name);
        v("_total_popularity", _total_popularity, Range{-kMaxPopularity, kMaxPopularity});
        v("_money", _money, Range{-kMaxMoney, kMaxMoney});
        v("_crystals", _crystals, Range{0, kMaxCrystals});
        v("_blackMarketPoints", _blackMarketPoints, Range{0, INT_MAX});
        v("_steps_to_go", _steps_to_go, Range{0, kMaxSteps});
        v("_direction", _direction, Range{-1, 3});
        v("_is_freezed", _is_freezed);
        v("_detention_turn", _detention_turn);
        v("_freezed_turn", _freezed_turn);
        v("_has_shield", _has_shield);
        v("_int", _int);
        v("_monster_record", _monster_record);
        v("_ally_names", _ally_names);
        v("_allies", _allies);
        v("_ability_level", _ability_level, Range{0, INT_MAX});
        v("_ability_remaining_CD", _ability_remaining_CD, Range{0, INT_MAX});
        v("_ability_max_CD_modified", _ability_max_CD_modified, Range{1, INT_MAX});
        v("_ability_remaining_effective_turn", _ability_remaining_effective_turn,
          Range{0, INT_MAX});
        v("_route_record", _route_record);
        v("_region_params", _region_params);
    }

    // Compares the saved names and ids as well, so encoding after a move can make a record differ
    // from its earlier copy.
    bool operator==(const PlayerSessionData&) const = default;
};

template <>
struct EnumRange<PlayerSessionData::MonsterRecord> {
    // Has to span the enumerators, NONE 0 to FAILED 2, and grow with them.
    static constexpr int min = 0, max = 2;
};

}  // namespace vb
