/*
 * Turns one stage file into a StageData and checks it against itself, the game file's characters
 * and the board it describes. Problems are reported on the file while reading goes on, so the
 * returned record can be incomplete. The order of the steps matters: regions come before allies,
 * whose home region is looked up among them, and the board comes last, because its check compares
 * it with the regions, allies, numbers and stories already stored.
 */
#include "game/data/StageDataReader.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/data/ContentRanges.h"
#include "game/data/DestinyEventReader.h"
#include "game/data/OpponentAI_StageSettingsReader.h"
#include "game/data/StoryReader.h"

namespace vb {

namespace {

// Ties a JSON member name to the field it fills. The pointer to member lets one loop read the
// factors of whichever kind: ally.*f.field is the float itself, so Required can write straight
// into it.
struct AllyFactor {
    std::string_view name;
    float AllyBaseData::*field;
};

// The strings are the exact member names of the file, some with a leading underscore and some
// without. A factor missing from its kind's table is not read for that kind.
constexpr AllyFactor kAuroraFactors[] = {{"_occupy_discount", &AllyBaseData::_occupy_discount},
                                         {"_grab_discount", &AllyBaseData::_grab_discount},
                                         {"_upgrade_discount", &AllyBaseData::_upgrade_discount}};
constexpr AllyFactor kBellieFactors[] = {{"_upgrade_discount", &AllyBaseData::_upgrade_discount},
                                         {"_loyalty_money_mul", &AllyBaseData::_loyalty_money_mul},
                                         {"_loyalty_pop_mul", &AllyBaseData::_loyalty_pop_mul}};
constexpr AllyFactor kBorutoFactors[] = {
    {"cost_money_mul", &AllyBaseData::cost_money_mul},
    {"trespass_pop_discount", &AllyBaseData::trespass_pop_discount}};
constexpr AllyFactor kShaunFactors[] = {
    {"grab_money_discount", &AllyBaseData::grab_money_discount},
    {"grab_pop_multiplier", &AllyBaseData::grab_pop_multiplier}};
constexpr AllyFactor kVaraitaFactors[] = {{"cost_money_mul", &AllyBaseData::cost_money_mul},
                                          {"cost_pop_mul", &AllyBaseData::cost_pop_mul}};

// The factors each ally class reads.
std::span<const AllyFactor> FactorsOf(AllyKind kind) {
    // The spans point into the constexpr tables above, which live as long as the program, so they
    // stay valid after the return. With no default label, a compiler can warn about a kind that
    // has no case.
    switch (kind) {
        case AllyKind::AURORA:
            return kAuroraFactors;
        case AllyKind::BELLIE:
            return kBellieFactors;
        case AllyKind::BORUTO:
            return kBorutoFactors;
        case AllyKind::SHAUN:
            return kShaunFactors;
        case AllyKind::VARAITA:
            return kVaraitaFactors;
    }
    // Reached only by a value outside the cases; the empty span makes the loops over it do
    // nothing.
    return {};
}

// A missing or unusable list means no call of fn, so the stage's list simply stays empty.
template <class Fn>
void ForEachElement(ContentObject& parent, std::string_view key, Fn fn) {
    auto member = parent.RequiredMember(key);
    if (!member) return;
    auto elements = member->Elements();
    if (!elements) return;
    for (const ContentValue& element : *elements)
        fn(element);
}

// Needs a real enumerator: the value is used as an index into kRegionNames without a bounds check.
std::string_view RegionName(Region r) {
    return kRegionNames[static_cast<std::size_t>(r)];
}

// Searches only what has been stored so far. While ReadRegions runs it finds the earlier entries,
// which is how a repeated region is noticed; afterwards it covers the whole list.
bool HasRegion(const StageData& stage, Region r) {
    const auto& regions = stage._region_characteristics;
    return std::any_of(regions.begin(), regions.end(),
                       [r](const RegionCharacteristics& e) { return e._region == r; });
}

}  // namespace

StageData StageDataReader::Read(ContentFile& file, int stage_num,
                                const CharacterTable& characters) {
    StageData stage;
    ContentObject root(ContentValue(file, file.Root(), ""));
    root.Required("_stageName", stage._stageName, NonEmpty{});
    // The position is compared only when the number could be read, so an unreadable one does not
    // get a second message. With stage_num 2 the file must say 2 as well.
    if (root.Required("_stage_num", stage._stage_num) && stage._stage_num != stage_num) {
        root.ErrorAt("_stage_num",
                     fmt::format("must equal the stage's position {} in _stage_datas", stage_num));
    }
    root.Required("_countdown", stage._countdown, kCountdown);
    ReadPlayers(root, characters, stage);
    root.Required("_opening_dialogue_filepath", stage._opening_dialogue_filepath, ResourcePath{});
    stage._stage_stories = StoryReader::ReadList(root, "_stage_stories", StoryType::STAGE);
    stage._destiny_stories_events =
        StoryReader::ReadList(root, "_destiny_stories_events", StoryType::DESTINY);
    DestinyEventReader::ReadList(root, stage);
    ReadRegions(root, stage);
    ReadAllies(root, characters, stage);
    ReadNumbers(root, stage);
    ReadSubsystemMembers(root, stage);
    root.ReportUnknownMembers();
    return stage;
}

void StageDataReader::ReadPlayers(ContentObject& root, const CharacterTable& characters,
                                  StageData& stage) {
    std::array<std::string, 2> names;
    // The names are looked up only when the pair as a whole was read. After that each candidate
    // stands alone: an unknown name leaves that definition at its default while the other is still
    // filled.
    if (root.Required("_playerDefinitions", names, NonEmpty{})) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto it = characters.find(names[i]);
            if (it == characters.end()) {
                root.Value().File().Error(
                    root.PathOf("_playerDefinitions") + "/" + std::to_string(i),
                    fmt::format("unknown character \"{}\"", names[i]));
            } else {
                // A copy, so the stage does not depend on the character table once it is read.
                stage._playerDefinitions[i] = it->second;
            }
        }
    }
    // Only the upper end of the common ranges is borrowed. The lower end is fixed at 0, so no
    // candidate starts below nothing.
    root.Required("_player_init_money", stage._player_init_money, Range{0, kMoney.max});
    root.Required("_player_init_pop", stage._player_init_pop, Range{0, kPopularity.max});
}

void StageDataReader::ReadNumbers(ContentObject& root, StageData& s) {
    // Everything in this method is required. The zeros in StageData are just the values before
    // loading and no fallback for a member the file leaves out.
    root.Required("_ability_upgrade_blackMarketPoints", s._ability_upgrade_blackMarketPoints,
                  kAtLeastZero);
    root.Required("_HQ_money_bonus_multiplier", s._HQ_money_bonus_multiplier, kNonNegative);
    root.Required("_HQ_subsidy_money", s._HQ_subsidy_money, kAtLeastZero);
    root.Required("_core_money_bonus_multiplier", s._core_money_bonus_multiplier, kNonNegative);
    root.Required("_core_subsidy_money", s._core_subsidy_money, kAtLeastZero);
    root.Required("_dv_spawn_interval", s._dv_spawn_interval, kAtLeastOne);
    root.Required("_dv_delete_interval", s._dv_delete_interval, kAtLeastOne);
    root.Required("_dv_spawn_probability", s._dv_spawn_probability, kShare);
    root.Required("_dv_things_num", s._dv_things_num, kAtLeastZero);
    root.Required("_crystal_money", s._crystal_money, kAtLeastZero);
    root.Required("_monster_crusade_popularity_ratio", s._monster_crusade_popularity_ratio, kShare);
    root.Required("_monster_crusade_popularity_earn", s._monster_crusade_popularity_earn,
                  kAtLeastZero);
    root.Required("_monster_crusade_popularity_range", s._monster_crusade_popularity_range,
                  Ordered{});
    root.Required("_sv_cost_money_ratio", s._sv_cost_money_ratio, kShare);
    root.Required("_sv_cost_popularity_ratio", s._sv_cost_popularity_ratio, kShare);
    root.Required("_sv_cost_money_default", s._sv_cost_money_default, kAtLeastZero);
    root.Required("_sv_cost_popularity_default", s._sv_cost_popularity_default, kAtLeastZero);
    root.Required("_sv_reduce_multiplier", s._sv_reduce_multiplier, kShare);
}

void StageDataReader::ReadRegions(ContentObject& root, StageData& stage) {
    ForEachElement(root, "_region_characteristics", [&](const ContentValue& element) {
        RegionCharacteristics region = ReadRegion(element);
        // ReadRegion has reported an entry without a real region, and it is dropped here. NONE
        // therefore never enters the list, so an ally placed in NONE fails the later HasRegion
        // test.
        if (region._region == Region::NONE) return;
        if (HasRegion(stage, region._region)) {
            // The first entry stays and the repeated one is dropped, which keeps one record per
            // region for lookups.
            element.Error(fmt::format("region {} listed twice", RegionName(region._region)));
            return;
        }
        stage._region_characteristics.push_back(std::move(region));
    });
}

RegionCharacteristics StageDataReader::ReadRegion(const ContentValue& value) {
    RegionCharacteristics region;
    ContentObject object(value);
    // NONE has a name in kRegionNames, so RequiredEnum alone would accept it as a valid value.
    if (object.RequiredEnum("_region", region._region, kRegionNames) &&
        region._region == Region::NONE) {
        object.ErrorAt("_region", "a region entry needs a real region, not NONE");
    }
    object.Required("_region_name", region._region_name, NonEmpty{});
    if (auto params = object.RequiredMember("_default_params")) {
        ContentObject members(*params);
        // Visit calls this once per multiplier with its name and a reference to its field, so the
        // names listed there are the member names of the file. The object itself is required but
        // may be {}: a multiplier left out keeps its starting value of 1. Visit takes its visitor
        // by non-const reference, so the lambda needs a name.
        auto read = [&](std::string_view name, float& field) {
            members.Optional(name, field, kFactor);
        };
        region._default_params.Visit(read);
        members.ReportUnknownMembers();
    }
    object.Required("_region_CP", region._region_CP, kNonNegative);
    object.ReportUnknownMembers();
    return region;
}

void StageDataReader::ReadAllies(ContentObject& root, const CharacterTable& characters,
                                 StageData& stage) {
    std::vector<AllyBaseData> allies;
    ForEachElement(root, "_allies_data", [&](const ContentValue& element) {
        AllyBaseData ally = ReadAlly(element, characters, stage);
        // Compared only with the allies read before it in this list. The test for an empty name
        // keeps two entries without an accepted character from being reported as the same ally.
        const bool twice = !ally.character_name().empty() &&
                           std::any_of(allies.begin(), allies.end(), [&](const AllyBaseData& a) {
                               return a.character_name() == ally.character_name();
                           });
        if (twice) element.Error(fmt::format("ally \"{}\" listed twice", ally.character_name()));
        // A repeated or broken ally is kept after its error, so positions in the list match the
        // file.
        allies.push_back(std::move(ally));
    });
    stage._allies_data = std::move(allies);
}

AllyBaseData StageDataReader::ReadAlly(const ContentValue& value, const CharacterTable& characters,
                                       const StageData& stage) {
    AllyBaseData ally;
    ContentObject object(value);
    const bool has_kind = object.RequiredEnum("_kind", ally._kind, kAllyKindNames);
    std::string name;
    if (object.Required("_character_definition", name, NonEmpty{})) {
        const auto it = characters.find(name);
        // Looked up even when the kind could not be read, but it has a say only if has_kind is
        // true. Each kind belongs to one fixed character, so a known name can still be the wrong
        // one.
        const std::string_view expected = kAllyCharacterNames[static_cast<std::size_t>(ally._kind)];
        if (it == characters.end()) {
            object.ErrorAt("_character_definition", fmt::format("unknown character \"{}\"", name));
        } else if (has_kind && name != expected) {
            object.ErrorAt(
                "_character_definition",
                fmt::format("{} is the ally \"{}\", not \"{}\"",
                            kAllyKindNames[static_cast<std::size_t>(ally._kind)], expected, name));
        } else {
            // Filled only when the character is known and does not contradict the kind; in the
            // other cases the definition stays at its default.
            ally._character_definition = it->second;
        }
    }
    object.Required("_ability_info", ally._ability_info);
    // The region is looked up only after a successful read, so a misspelt one does not get a
    // second message.
    if (object.RequiredEnum("_location_region", ally._location_region, kRegionNames) &&
        !HasRegion(stage, ally._location_region)) {
        object.ErrorAt("_location_region", fmt::format("the stage has no region {}",
                                                       RegionName(ally._location_region)));
    }
    if (has_kind) {
        // Each factor of the kind is required. A BORUTO ally must give cost_money_mul and
        // trespass_pop_discount, while a _grab_discount beside them is never asked for and ends up
        // as unknown.
        for (const AllyFactor& f : FactorsOf(ally._kind)) {
            object.Required(f.name, ally.*f.field, kFactor);
        }
    } else {
        // Without a kind the factors cannot be judged; do not call them unknown.
        for (std::size_t k = 0; k < kAllyKindNames.size(); ++k) {
            // The index is taken as the enum value, so kAllyKindNames must follow the enum's order
            // from 0.
            for (const AllyFactor& f : FactorsOf(static_cast<AllyKind>(k)))
                object.Member(f.name);
        }
    }
    object.ReportUnknownMembers();
    return ally;
}

// The board is asked for with Member, not RequiredMember, so a stage file without one gets no
// error here and CheckBoard does not run.
void StageDataReader::ReadSubsystemMembers(ContentObject& root, StageData& stage) {
    OpponentAI_StageSettingsReader::Read(root, stage._opponent_ai);
    // The board: kept as it stands for the stage scene, built here only to check it.
    if (auto board = root.Member("board")) {
        stage._board_json = board->Json();
        CheckBoard(*board, stage);
    }
}

// Builds a board that lives only as long as this check and applies the rules that need board and
// stage together. It reads the stage's regions, allies, numbers and stories, so those must be
// filled before the call.
void StageDataReader::CheckBoard(const ContentValue& value, const StageData& stage) {
    std::vector<std::string> problems;
    const std::unique_ptr<Board> board = Board::Load(value.Json(), value.File().Name(), problems);
    const std::string prefix = value.File().Name() + ": ";
    for (std::string& problem : problems) {
        // The problem is reported through value, which already knows its file, so a leading file
        // name is cut off: "a.json: bad square" becomes "bad square". Text without that prefix
        // stays as it is.
        if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
        value.Error(std::move(problem));
    }
    // The loader's problems have been passed on above; without a board there is nothing left to
    // compare.
    if (!board) return;
    for (const auto& tile : board->Tiles()) {
        // Only these two types of square must lie in a region the stage lists. The region of other
        // squares is not looked at.
        const bool in_region = tile->GetTileType() == TileType::GENERAL_ELECTORAL ||
                               tile->GetTileType() == TileType::CORE;
        if (in_region && !HasRegion(stage, tile->GetRegion())) {
            value.Error(fmt::format("square \"{}\" lies in {}, which _region_characteristics lacks",
                                    tile->name(), RegionName(tile->GetRegion())));
        }
    }
    for (const AllyBaseData& ally : stage._allies_data) {
        if (!HasRegion(stage, ally._location_region)) continue;  // reported with the ally
        // One core in the ally's region is enough.
        if (std::none_of(
                board->CoreTiles().begin(), board->CoreTiles().end(),
                [&](const CoreTile* core) { return core->GetRegion() == ally._location_region; })) {
            value.Error(fmt::format("ally \"{}\" lives in {}, which has no district core",
                                    ally.character_name(), RegionName(ally._location_region)));
        }
    }
    // Each spawn needs that many distinct dragon-valley squares.
    if (static_cast<std::size_t>(stage._dv_things_num) > board->DVTiles().size()) {
        // Reported at the member that sets the number, not at the board: 4 things with 3 squares
        // points at /_dv_things_num, while 3 with 3 passes.
        value.File().Error("/_dv_things_num",
                           fmt::format("{} things a spawn, but the board has {} dragon-valley "
                                       "squares",
                                       stage._dv_things_num, board->DVTiles().size()));
    }
    DestinyEventReader::CheckBoard(value.File(), stage, *board);
    // The counts must be equal, so a location without a story is as wrong as a story without a
    // location: 3 against 2 is reported either way round.
    if (board->StoryLocations().size() != stage._stage_stories.size()) {
        value.Error(fmt::format("{} story locations for {} stage stories",
                                board->StoryLocations().size(), stage._stage_stories.size()));
    }
}

}  // namespace vb
