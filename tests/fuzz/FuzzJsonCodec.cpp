// Feeds arbitrary bytes to the save-file reader as a candidate's session file. Whatever it
// accepts must write back to text that reads again and writes back to the very same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/math/Vector2.h"

namespace vb::fuzz {

// The enumerators run without gaps from 0 to 5, which the range below repeats by hand. A value
// added here needs a new max there.
enum class Region { SIYI_VILLAGE, CHAMBER_OF_COMMERCE, KOYALE_ST, GUILD, UPPER_TOWN, NONE };
enum class Monster { NONE, SUCCESS, FAILED };

}  // namespace vb::fuzz

// Both bounds are inclusive: NONE is 5. The specialisations stand ahead of the records that use
// the enums, because a template must be specialised before its first implicit use; that is why the
// namespace is closed and opened again.
template <>
struct vb::EnumRange<vb::fuzz::Region> {
    static constexpr int min = 0, max = 5;
};
template <>
struct vb::EnumRange<vb::fuzz::Monster> {
    static constexpr int min = 0, max = 2;
};

namespace vb::fuzz {

// Serves as the value type of a map in Session, so that a record nested inside a map is read and
// written too.
struct Multipliers {
    float owner_cost_money_mul = 1, grab_pop_multiplier = 1, upgrade_discount = 1;
    Vector2 offset;

    // One list of names serves both directions: the decoder and the encoder each pass their own
    // visitor, so a key cannot be spelled one way on reading and another on writing. The fields go
    // in by reference for the reader to fill.
    template <class V>
    void Visit(V& v) {
        v("owner_cost_money_mul", owner_cost_money_mul, Range{0.0f, 100.0f});
        v("grab_pop_multiplier", grab_pop_multiplier);
        v("upgrade_discount", upgrade_discount);
        v("offset", offset);
    }
};

// Mixes the kinds of field a save file holds: references, texts, numbers with and without limits,
// flags, enums, lists and maps keyed by an enum. A field missing from Visit would escape the round
// trip.
struct Session {
    InstanceRef _current_tile, _prev_tile;
    std::string _current_tile_name, _prev_tile_name;
    int _total_popularity = 0, _money = 0, _crystals = 0, _direction = 0;
    bool _is_freezed = false, _has_shield = false;
    std::vector<int> _int;
    Monster _monster_record = Monster::NONE;
    std::vector<std::string> _ally_names;
    std::vector<InstanceRef> _allies;
    std::vector<int> _ability_level, _ability_remaining_CD;
    std::vector<Region> _visited;
    SerializableMap<Region, bool> _route_record;
    SerializableMap<Region, Multipliers> _region_params;

    template <class V>
    void Visit(V& v) {
        v("_current_tile", _current_tile);
        v("_prev_tile", _prev_tile);
        v("_current_tile_name", _current_tile_name);
        v("_prev_tile_name", _prev_tile_name);
        v("_total_popularity", _total_popularity, Range{-999999999, 999999999});
        v("_money", _money, Range{-999999, 999999});
        // The lowest int is spelled as a subtraction because 2147483648 does not fit a 32-bit int:
        // with a plain minus sign the literal would take a wider type than the 9 beside it.
        v("_crystals", _crystals, Range{-2147483647 - 1, 9});
        v("_direction", _direction);
        v("_is_freezed", _is_freezed);
        v("_has_shield", _has_shield);
        v("_int", _int);
        v("_monster_record", _monster_record);
        v("_ally_names", _ally_names);
        v("_allies", _allies);
        v("_ability_level", _ability_level, Range{0, 5});
        v("_ability_remaining_CD", _ability_remaining_CD);
        v("_visited", _visited);
        v("_route_record", _route_record);
        v("_region_params", _region_params);
    }
};

}  // namespace vb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vb::fuzz::Session session;
    // Refused input is a normal end. The session is encoded only after a successful read, so a
    // half-filled one never gets that far.
    if (!vb::JsonDecode(text, session, "UserSessionData").ok) return 0;
    const std::string written = vb::JsonEncode(session);
    // A fresh record, so a field dropped by the writer cannot be hidden by a value left over from
    // the first read.
    vb::fuzz::Session again;
    if (!vb::JsonDecode(written, again, "UserSessionData").ok) __builtin_trap();
    // Compared with the first writing, not with the input, whose spacing the record does not keep.
    // Comparing texts also spares Session an equality operator.
    if (vb::JsonEncode(again) != written) __builtin_trap();
    return 0;
}
