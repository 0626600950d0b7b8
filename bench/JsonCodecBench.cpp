// Encoding and decoding one candidate's session file, the largest record saved every turn.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/json/Json.h"

namespace vb::bench {

// Enumerators count up from 0 without gaps, which lets MidStage make regions by casting a loop
// index.
enum class Region { SIYI_VILLAGE, CHAMBER_OF_COMMERCE, KOYALE_ST, GUILD, UPPER_TOWN, NONE };
enum class Monster { NONE, SUCCESS, FAILED };

}  // namespace vb::bench

// A specialisation has to be declared in a namespace enclosing the template, so vb::bench is
// closed above and reopened below. The bounds are inclusive and run from SIYI_VILLAGE, 0, to NONE,
// 5; a new enumerator at the end needs a higher max.
template <>
struct vb::EnumRange<vb::bench::Region> {
    static constexpr int min = 0, max = 5;
};
template <>
struct vb::EnumRange<vb::bench::Monster> {
    // NONE is 0 and FAILED is 2.
    static constexpr int min = 0, max = 2;
};

namespace vb::bench {

// Ten multipliers per region.
struct Multipliers {
    // The default of 1 leaves a multiplied value unchanged, so a region needs to set just the
    // fields that differ.
    float owner_cost_money_mul = 1, owner_cost_pop_mul = 1, trespass_money_discount = 1,
          trespass_pop_discount = 1, occupy_money_discount = 1, grab_money_discount = 1,
          grab_pop_multiplier = 1, loyalty_money_mul = 1, loyalty_pop_mul = 1, upgrade_discount = 1;

    // Hands each field's name and a reference to it to the visitor, so one list describes the
    // record for both encoding and decoding. A field added above also needs a line here.
    template <class V>
    void Visit(V& v) {
        v("owner_cost_money_mul", owner_cost_money_mul);
        v("owner_cost_pop_mul", owner_cost_pop_mul);
        v("trespass_money_discount", trespass_money_discount);
        v("trespass_pop_discount", trespass_pop_discount);
        v("occupy_money_discount", occupy_money_discount);
        v("grab_money_discount", grab_money_discount);
        v("grab_pop_multiplier", grab_pop_multiplier);
        v("loyalty_money_mul", loyalty_money_mul);
        v("loyalty_pop_mul", loyalty_pop_mul);
        v("upgrade_discount", upgrade_discount);
    }
};

// The 24 members of a candidate's session file.
struct SessionShaped {
    InstanceRef _current_tile, _prev_tile;
    std::string _current_tile_name, _prev_tile_name;
    int _total_popularity = 0, _money = 0, _crystals = 0, _blackMarketPoints = 0, _steps_to_go = 0,
        _direction = 0;
    bool _is_freezed = false;
    int _detention_turn = 0, _freezed_turn = 0;
    bool _has_shield = false;
    std::vector<int> _int;
    Monster _monster_record = Monster::NONE;
    std::vector<std::string> _ally_names;
    std::vector<InstanceRef> _allies;
    std::vector<int> _ability_level, _ability_remaining_CD, _ability_max_CD_modified,
        _ability_remaining_effective_turn;
    SerializableMap<Region, bool> _route_record;
    SerializableMap<Region, Multipliers> _region_params;

    // Works like Multipliers::Visit, with a Range added where a number has limits. The keys match
    // the member names, underscores included.
    template <class V>
    void Visit(V& v) {
        v("_current_tile", _current_tile);
        v("_prev_tile", _prev_tile);
        v("_current_tile_name", _current_tile_name);
        v("_prev_tile_name", _prev_tile_name);
        v("_total_popularity", _total_popularity, Range{-999999999, 999999999});
        v("_money", _money, Range{-999999, 999999});
        // The lower bound is the smallest 32-bit int, written as a subtraction because 2147483648
        // does not fit in an int. That leaves 9 as the only bound that narrows the type.
        v("_crystals", _crystals, Range{-2147483647 - 1, 9});
        v("_blackMarketPoints", _blackMarketPoints);
        v("_steps_to_go", _steps_to_go);
        v("_direction", _direction);
        v("_is_freezed", _is_freezed);
        v("_detention_turn", _detention_turn);
        v("_freezed_turn", _freezed_turn);
        v("_has_shield", _has_shield);
        v("_int", _int);
        v("_monster_record", _monster_record);
        v("_ally_names", _ally_names);
        v("_allies", _allies);
        v("_ability_level", _ability_level);
        v("_ability_remaining_CD", _ability_remaining_CD);
        v("_ability_max_CD_modified", _ability_max_CD_modified);
        v("_ability_remaining_effective_turn", _ability_remaining_effective_turn);
        v("_route_record", _route_record);
        v("_region_params", _region_params);
    }
};

// Builds the record both benchmarks use, filled enough to resemble a game in progress. Steps to
// go, the freeze and shield fields and _int keep their defaults, so _int is an empty list.
SessionShaped MidStage() {
    SessionShaped r;
    r._current_tile.instanceID = -24816;
    r._prev_tile.instanceID = -24790;
    r._current_tile_name = "ElectoralTile (17)";
    r._prev_tile_name = "ElectoralTile (16)";
    r._total_popularity = 1234567;
    r._money = 48210;
    r._crystals = 3;
    r._blackMarketPoints = 2;
    r._direction = 1;
    r._detention_turn = 0;
    r._monster_record = Monster::SUCCESS;
    // Non-ASCII names put multi-byte text through the codec.
    r._ally_names = {"奧莉薇亞", "格雷"};
    r._allies = {{-30512}, {-30498}};
    // The four ability lists run in parallel: index 2, for example, has level 2, cooldown 1 of 3
    // and 2 effective turns left.
    r._ability_level = {1, 0, 2};
    r._ability_remaining_CD = {0, 3, 1};
    r._ability_max_CD_modified = {4, 5, 3};
    r._ability_remaining_effective_turn = {0, 0, 2};
    // Covers regions 0 to 4 and leaves out NONE. The route flag is true for 0, 2 and 4, and the
    // first multiplier rises from 1.1 at i = 0 to 1.3 at i = 4.
    for (int i = 0; i < 5; ++i) {
        const auto region = static_cast<Region>(i);
        r._route_record.Add(region, i % 2 == 0);
        Multipliers m;
        m.owner_cost_money_mul = 1.1f + 0.05f * static_cast<float>(i);
        m.trespass_money_discount = 0.9f;
        m.grab_pop_multiplier = 1.3333334f;
        m.upgrade_discount = 0.85f;
        r._region_params.Add(region, m);
    }
    return r;
}

// The record is built before the loop, so the timing covers encoding alone. The size in the label
// comes from one more encoding after the loop.
void BM_EncodeSessionFile(benchmark::State& state) {
    const SessionShaped record = MidStage();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonEncode(record));
    state.SetLabel(std::to_string(JsonEncode(record).size()) + " bytes");
}
BENCHMARK(BM_EncodeSessionFile);

void BM_DecodeSessionFile(benchmark::State& state) {
    // The input is the encoder's own output, so the decoder reads exactly the shape written above.
    const std::string text = JsonEncode(MidStage());
    for (auto _ : state) {
        // A fresh record each time keeps lists and maps from carrying over between decodes; its
        // construction is part of the measured time.
        SessionShaped record;
        const JsonResult result = JsonDecode(text, record, "UserSessionData");
        if (!result.ok) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_DecodeSessionFile);

}  // namespace vb::bench
