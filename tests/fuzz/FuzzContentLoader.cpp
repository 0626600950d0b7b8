// libFuzzer target: the content loader on any game file or stage file text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/data/ContentLoader.h"

namespace {

// A small valid game; the input replaces one of its two files.
constexpr const char* kGame = R"({
  "_stage_datas": ["S.json"],
  "_main_story_events": [{"_file_path": "M0", "_title": "序章", "_story_num": 0}],
  "_starting_skills": [],
  "_abilities": [{"_kind": "ShieldAbility", "_ability_name": "鋼鐵X粉", "_description": "",
                  "_max_CD": 5, "_effective_turns": 2, "_icon": "I"}],
  "_characters": [
    {"_character_name": "岳希德", "character_portrait_folder": "Sid",
     "_chibi_sprite_filename": "C", "_head_sprite_filename": "H",
     "_main_portrait_sprite_filename": "P", "_description": ["", ""]}],
  "_tile_evaluate_table": {"table": {"m_keys": ["ELE_VACANT_POOR"], "m_values": [0]}}
})";

// Served under the name that kGame lists in _stage_datas. The two texts have to agree: both
// players here are the one character kGame defines, so renaming either side would make the
// unchanged half fail along with the input.
constexpr const char* kStage = R"({
  "_stageName": "S", "_stage_num": 0, "_countdown": 10,
  "_playerDefinitions": ["岳希德", "岳希德"],
  "_player_init_money": [1000, 1000], "_player_init_pop": [0, 0],
  "_opening_dialogue_filepath": "O", "_stage_stories": [], "_destiny_stories_events": [],
  "_destiny_events": [{"_type": "GENERAL", "_event_num": 0,
                       "AcceptResult": [{"Post_message": "m"}]}],
  "_allies_data": [],
  "_region_characteristics": [{"_region": "SIYI_VILLAGE", "_region_name": "希伊村",
                               "_region_CP": 0.5, "_default_params": {}}]
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a selector byte there is nothing to read at data[0], and size - 1 would wrap round
    // to a huge length.
    if (size == 0) return 0;
    // Only the lowest bit counts, so a seed file can start with a readable digit: '1' (0x31)
    // replaces game.json, '0' (0x30) replaces S.json. A one-byte input puts an empty text in that
    // place.
    const bool as_game = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Captures by reference, which holds because the locals outlive the Load call below. A name
    // other than the two files is answered with nullopt, so references inside the input cannot
    // reach the disk through it.
    const auto source = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "game.json") return as_game ? text : kGame;
        if (name == "S.json") return as_game ? kStage : text;
        return std::nullopt;
    };
    const vb::ContentLoadResult result = vb::ContentLoader::Load(source, "");
    // Content is answered exactly when nothing was reported, and every report names its file.
    if (result.ok() == !result.errors.empty()) std::abort();
    for (const vb::ContentError& e : result.errors) {
        if (e.file.empty() || e.problem.empty()) std::abort();
    }
    return 0;
}
