/*
 * Drives the content loader from both ends: the real folders on disk, and a small valid game held
 * in memory. Disk tests compare the full error texts with file, line and path. The in-memory tests
 * start from MinimalGame and MinimalStage, which refer to each other by character, region and
 * story, so a change to one builder may need a matching change in the other. Each rule case alters
 * one member of a fresh copy, passes both documents through LoadTexts and compares the complete
 * error list, so an extra error fails the test just as a lost one does.
 */
#include "game/data/ContentLoader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/TileCase.h"
#include "tests/game/board/TestBoards.h"

namespace vb {
namespace {

using nlohmann::json;

// Keeps the errors in the order the loader gave them, since the tests compare whole vectors. Also
// serves as the failure message when a load that should succeed does not.
std::vector<std::string> Texts(const ContentLoadResult& result) {
    std::vector<std::string> texts;
    for (const ContentError& e : result.errors)
        texts.push_back(e.Text());
    return texts;
}

TEST(ContentLoader, ShippedContentLoadsAndHangsTogether) {
    const ContentLoadResult result =
        ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    // Must be an ASSERT: the next line dereferences result.data, so the test has to stop here when
    // loading failed.
    ASSERT_TRUE(result.ok()) << ::testing::PrintToString(Texts(result));
    const GameData& data = *result.data;
    ASSERT_EQ(data.GetStageCount(), 3);
    // Indexed by stage number. Sets make the comparison independent of the order in which a stage
    // file lists its regions; each stage keeps the regions of the one before and adds to them.
    const std::vector<std::set<Region>> regions = {
        {Region::SIYI_VILLAGE, Region::CHAMBER_OF_COMMERCE},
        {Region::SIYI_VILLAGE, Region::CHAMBER_OF_COMMERCE, Region::KOYALE_ST, Region::GUILD},
        {Region::SIYI_VILLAGE, Region::CHAMBER_OF_COMMERCE, Region::KOYALE_ST, Region::GUILD,
         Region::UPPER_TOWN}};
    for (int i = 0; i < 3; ++i) {
        const StageData& stage = *data.GetStageData(i);
        // A set would hide a region listed twice, but the size comparison with the allies below
        // uses the number of distinct regions, so it asks for one ally entry per region.
        std::set<Region> found;
        for (const auto& r : stage.GetAllRegionCharacteristics())
            found.insert(r.Region());
        EXPECT_EQ(found, regions[static_cast<size_t>(i)]) << "stage " << i;
        EXPECT_EQ(stage.PlayerDefinitions()[0].Character_name(), "岳希德");
        // Each of the stage's regions has its ally at its core.
        EXPECT_EQ(stage._allies_data.size(), found.size());
    }
    // The chapters unlock the stages one after the other; the last leads to the end.
    ASSERT_EQ(data.GetMainStoryCount(), 4);
    // Chapter i unlocks stage i for 0 to 2. The fourth chapter has no stage left to unlock, and
    // its -1 marks that no chapter follows it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data.GetMainStory(i)->Unlock_stage(), i);
    EXPECT_EQ(data.GetMainStory(3)->Unlock_main(), -1);
    // Collects distinct kinds, so several abilities of one kind count once; the shipped list has
    // to use three different kinds.
    std::set<AbilityKind> kinds;
    for (const auto& a : data._abilities)
        kinds.insert(a._kind);
    EXPECT_EQ(kinds.size(), 3u);
    // One case name may go without a weight, hence the minus one. The rule cases below show which:
    // leaving out ELE_OPP is accepted, while leaving out DESTINY or SUPERVISOR is an error.
    EXPECT_GE(data._tile_evaluate_table.table.Count(), kTileCaseNames.size() - 1);
}

// The expected lines are tied to the layout of the files in the damaged folder: adding or removing
// a line there shifts the numbers of the errors after it.
TEST(ContentLoader, DamagedCopyReportsEveryFaultWithFileLineAndPath) {
    const std::string dir = std::string(VOTEBANK_TEST_DATA_DIR) + "/content/damaged";
    const ContentLoadResult result = ContentLoader::LoadDirectory(dir);
    EXPECT_FALSE(result.ok());
    const std::string game = dir + "/game.json:";
    const std::string stage0 = dir + "/Stage0.json:";
    // The order is part of the check: game.json first, then the stages by position, with rising
    // line numbers inside a file. One fault does not stop the others from being found. The bad
    // third entry of _stage_datas still counts as a stage, so the game has 3 and valid stage
    // numbers are 0 to 2, which makes 3 the first one refused. Stage1.json cannot be parsed, so it
    // gives a single syntax error and no member errors.
    EXPECT_EQ(
        Texts(result),
        (std::vector<std::string>{
            game + "3: /_max_alies: unknown member",
            game + "4: /_stage_datas/2: must be a file name inside the content folder",
            game + "6: /_main_story_events/0/_unlock_stage: no stage 3 (the game has 3)",
            game + "10: /_starting_skills/0/definition/available_stages/1: no stage 5 (the game "
                   "has 3)",
            game + "15: /_abilities/0/_max_CD: must be between 1 and 9, not 10",
            game + "25: /_tile_evaluate_table/table/m_keys: no weight for SUPERVISOR",
            stage0 + "2: /_crystal_money: missing member",
            stage0 + "4: /_stage_num: must equal the stage's position 0 in _stage_datas",
            stage0 + "5: /_countdown: expected an integer",
            stage0 + "6: /_playerDefinitions/1: unknown character \"加爾多\"",
            stage0 + "7: /_player_init_money: expected 2 entries, not 3",
            stage0 + "11: /_stage_stories/0/_file_path: must not be empty",
            stage0 + "17: /_destiny_events/0/_accept_possibility: must be between 0 and 1, not 1.5",
            stage0 + "19: /_destiny_events/1/_story: must be 0: story events play the destiny "
                     "stories 0, 1, 2, ... in list order",
            stage0 + "24: /_allies_data/0/cost_money_mul: must be between 0.5 and 2, not 2.01",
            stage0 + "28: /_region_characteristics/0/_default_params/upgrade_discount: must be "
                     "between 0.5 and 2, not 0.49",
            stage0 + "29: /_region_characteristics/1: region SIYI_VILLAGE listed twice",
            stage0 + "37: /_core_subsidy_money: member given twice",
            stage0 +
                "44: /_monster_crusade_popularity_range: x must not be above y, not 300 and 30",
            dir + "/Stage1.json:6: syntax error while parsing object - unexpected string literal; "
                  "expected '}'",
        }));
}

TEST(ContentLoader, MissingFilesAreReported) {
    // With game.json unreadable there are no stage names to follow, so one error is the whole
    // result. It carries neither a line nor a member path, because no text was read.
    EXPECT_EQ(Texts(ContentLoader::LoadDirectory("/no/such/dir")),
              std::vector<std::string>{"/no/such/dir/game.json: cannot read the file"});
}

// A small valid game with one stage, changed member by member below.
json Character(const char* name) {
    // Braces whose entries are all pairs starting with a string become a JSON object. The inner
    // {"", ""} holds two plain strings rather than pairs, so _description becomes an array of two
    // empty strings.
    return {{"_character_name", name},
            {"character_portrait_folder", "F"},
            {"_chibi_sprite_filename", "C"},
            {"_head_sprite_filename", "H"},
            {"_main_portrait_sprite_filename", "P"},
            {"_description", {"", ""}}};
}

// The opponent's weights in their stored form, every case but those left out.
json WeightTable(const std::set<std::string_view>& leftOut = {}) {
    // The two arrays run in parallel: the weight of m_keys[i] is m_values[i]. A name that is left
    // out is skipped in both, so they stay equally long and the only fault is the absent case.
    json keys = json::array(), values = json::array();
    for (std::string_view name : kTileCaseNames) {
        if (leftOut.contains(name)) continue;
        keys.push_back(std::string(name));
        values.push_back(1);
    }
    return {{"m_keys", keys}, {"m_values", values}};
}

// A game that passes every check as it stands. The extra brace level around the story event and
// the ability makes an array holding one object; with one level less the value would be the object
// itself. _characters has to contain the three names MinimalStage uses, two candidates and one
// ally, and S.json has to match the name LoadTexts serves.
json MinimalGame() {
    return {{"_stage_datas", {"S.json"}},
            {"_main_story_events",
             {{{"_file_path", "M0"}, {"_title", "序章"}, {"_story_num", 0}, {"_unlock_stage", 0}}}},
            {"_starting_skills", json::array()},
            {"_abilities",
             {{{"_kind", "ShieldAbility"},
               {"_ability_name", "鋼鐵X粉"},
               {"_description", ""},
               {"_max_CD", 5},
               {"_effective_turns", 2},
               {"_icon", "I"}}}},
            {"_characters", {Character("岳希德"), Character("加爾多"), Character("博魯多")}},
            {"_tile_evaluate_table", {{"table", WeightTable()}}}};
}

// A stage that passes every check together with MinimalGame. Its parts depend on each other: the
// ally lives in SIYI_VILLAGE, which needs a region entry and a core on the board, and the one
// destiny story needs exactly one STORY event pointing at it. The GENERAL event is there because
// the opponent never draws stories and would otherwise have nothing to draw.
json MinimalStage() {
    json stage = json::parse(R"({
        "_stageName": "S", "_stage_num": 0, "_countdown": 10,
        "_playerDefinitions": ["岳希德", "加爾多"],
        "_player_init_money": [1000, 1000], "_player_init_pop": [0, 0],
        "_opening_dialogue_filepath": "O", "_stage_stories": [],
        "_destiny_stories_events": [{"_file_path": "D0", "_title": "d", "_story_num": 0}],
        "_destiny_events": [
            {"_type": "GENERAL", "_event_num": 0, "AcceptResult": [{"Post_message": "m"}]},
            {"_type": "STORY", "_story": 0, "AcceptResult": [{"Post_message": "s"}]}],
        "_allies_data": [{"_kind": "Boruto_AllyData", "_character_definition": "博魯多",
            "_location_region": "SIYI_VILLAGE", "_ability_info": "",
            "cost_money_mul": 1.2, "trespass_pop_discount": 0.8}],
        "_region_characteristics": [{"_region": "SIYI_VILLAGE", "_region_name": "希伊村",
            "_region_CP": 0.5, "_default_params": {}}]
    })");
    // These members are required, but their values do not matter to the tests, so they share one
    // number that lies within the limits of each. For _dv_things_num, 1 is also the most this
    // board allows, since it has one dragon-valley square.
    for (const char* key :
         {"_ability_upgrade_blackMarketPoints", "_HQ_money_bonus_multiplier", "_HQ_subsidy_money",
          "_core_money_bonus_multiplier", "_core_subsidy_money", "_dv_spawn_interval",
          "_dv_delete_interval", "_dv_spawn_probability", "_dv_things_num", "_crystal_money",
          "_monster_crusade_popularity_ratio", "_monster_crusade_popularity_earn",
          "_sv_cost_money_ratio", "_sv_cost_popularity_ratio", "_sv_cost_money_default",
          "_sv_cost_popularity_default", "_sv_reduce_multiplier"}) {
        stage[key] = 1;
    }
    // x must not be above y, so the pair is written as a proper range.
    stage["_monster_crusade_popularity_range"] = {{"x", 0}, {"y", 100}};
    stage["_opponent_ai"] = {{"moneyThreshold", 500},
                             {"popularityThreshold", 300},
                             {"occupyMoneyThreshold", 200},
                             {"upgradeMoneyThreshold", 100}};
    // The board names its squares after the region, such as Core_SIYI_VILLAGE and
    // E_SIYI_VILLAGE_0, and the board errors expected below quote those names.
    stage["board"] = test::RingBoard(1, 1, {"SIYI_VILLAGE"});
    return stage;
}

// Writes both documents out as text and loads them through a reader callback, so they pass through
// the same parsing as files would, without touching the disk.
ContentLoadResult LoadTexts(const json& game, const json& stage) {
    const std::map<std::string, std::string> files = {{"game.json", game.dump(2)},
                                                      {"S.json", stage.dump(2)}};
    // An unknown name gives an empty optional, which the loader reports as a file it cannot read.
    // The T.json case depends on this: only game.json and S.json exist here.
    return ContentLoader::Load(
        [&](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            return it == files.end() ? std::nullopt : std::optional(it->second);
        },
        "");
}

// Leaves out file and line, which depend on how dump lays out the text. The rule cases then state
// only the member path and the problem.
std::vector<std::string> PathProblems(const ContentLoadResult& result) {
    std::vector<std::string> out;
    for (const ContentError& e : result.errors)
        out.push_back(e.path + ": " + e.problem);
    return out;
}

// Also proves that the untouched base is valid. If this test fails, the rule cases are likely to
// fail too, because the base's own errors join their lists.
TEST(ContentLoader, MinimalContentLoadsAndKeepsTheBoardForItsLoader) {
    const json stage_file = MinimalStage();
    const ContentLoadResult result = LoadTexts(MinimalGame(), stage_file);
    ASSERT_TRUE(result.ok()) << ::testing::PrintToString(PathProblems(result));
    const StageData& stage = *result.data->GetStageData(0);
    EXPECT_EQ(stage.GetAllyData("博魯多")->cost_money_mul, 1.2f);
    // Event 1 is the STORY event with _story 0 and has no title of its own; "d" is the title of
    // entry 0 in _destiny_stories_events.
    EXPECT_EQ(stage.GetDestinyEvent(1)->Event_title(), "d");  // a story event shows its story
    // The board is kept as the JSON it was read as, equal to the member in the stage file.
    EXPECT_EQ(stage._board_json, stage_file["board"]);
}

// One change to the valid base and the exact errors it must cause. The pointer is a JSON pointer
// into the chosen file, with array positions as numbers. An empty error list means the changed
// content must still load, which is how the inclusive limits are pinned down.
struct RuleCase {
    bool in_game_file;
    const char* pointer;
    std::optional<json> value;  // none: the member is removed
    std::vector<std::string> errors;
};

TEST(ContentLoader, ChecksTheRulesThatDrawAndCountContent) {
    // The event's only result is given to candidate 0 in that case, so candidate 0 still has a
    // draw and the message names candidate 1 alone.
    const std::string kNoDraw = "no result can be drawn for candidate 1";
    // Expected errors follow the order of the dumped text. The json type sorts object keys, and
    // '_' sorts before 'b', so board errors come after those of the underscore members. One change
    // can cause several errors: turning the only region into NONE also strands the ally and the
    // two squares that still name SIYI_VILLAGE, four errors in total. Limits are tested on both
    // sides: factors of 0.5 and 2.0 pass while 0.49 fails.
    const std::vector<RuleCase> cases = {
        // A stage ends within a bounded number of days, and every path it names stays in the
        // game's resources.
        {false,
         "/_countdown",
         2147483647,
         {"/_countdown: must be between 1 and 99, not 2147483647"}},
        {false,
         "/_destiny_stories_events/0/_file_path",
         "../../etc/passwd",
         {"/_destiny_stories_events/0/_file_path: is not a resource path: it contains \"..\""}},
        {false,
         "/_opening_dialogue_filepath",
         "/O",
         {"/_opening_dialogue_filepath: is not a resource path: it is absolute"}},
        {true,
         "/_main_story_events/0/_file_path",
         "Story/../../M0",
         {"/_main_story_events/0/_file_path: is not a resource path: it contains \"..\""}},
        // Ally factors share the range of every multiply.
        {false, "/_allies_data/0/cost_money_mul", 2.0, {}},
        {false, "/_allies_data/0/trespass_pop_discount", 0.5, {}},
        {false,
         "/_allies_data/0/trespass_pop_discount",
         0.49,
         {"/_allies_data/0/trespass_pop_discount: must be between 0.5 and 2, not 0.49"}},
        // An ally class stands for one character.
        {false,
         "/_allies_data/0/_character_definition",
         "岳希德",
         {"/_allies_data/0/_character_definition: Boruto_AllyData is the ally \"博魯多\", not "
          "\"岳希德\""}},
        // A bad kind is reported alone, not with every factor called unknown.
        {false,
         "/_allies_data/0/_kind",
         "Nobody_AllyData",
         {"/_allies_data/0/_kind: unknown value \"Nobody_AllyData\" (expected one of "
          "Aurora_AllyData, Bellie_AllyData, Boruto_AllyData, Shaun_AllyData, Varaita_AllyData)"}},
        {false,
         "/_allies_data/0/_location_region",
         "GUILD",
         {"/_allies_data/0/_location_region: the stage has no region GUILD"}},
        {false,
         "/_region_characteristics/0/_region",
         "NONE",
         {"/_allies_data/0/_location_region: the stage has no region SIYI_VILLAGE",
          "/_region_characteristics/0/_region: a region entry needs a real region, not NONE",
          "/board: square \"Core_SIYI_VILLAGE\" lies in SIYI_VILLAGE, which "
          "_region_characteristics lacks",
          "/board: square \"E_SIYI_VILLAGE_0\" lies in SIYI_VILLAGE, which "
          "_region_characteristics lacks"}},
        // Destiny draws: result 1 needs to exist below possibility 1, and each candidate needs
        // a result it can draw.
        {false,
         "/_destiny_events/0/_accept_possibility",
         0.7,
         {"/_destiny_events/0/AcceptResult: needs two results: its possibility is below 1"}},
        {false,
         "/_destiny_events/0/AcceptResult/0/Only_for_player",
         0,
         {"/_destiny_events/0/AcceptResult: " + kNoDraw}},
        // The opponent never draws a story event, so only the user's draw counts there.
        {false, "/_destiny_events/1/AcceptResult/0/Only_for_player", 0, {}},
        {false,
         "/_destiny_events/0/_pre_message",
         "要嗎？",
         {"/_destiny_events/0/RejectResult: missing member"}},
        {false,
         "/_destiny_events/0/AcceptResult/0/Get_money_ratio",
         0.1,
         {"/_destiny_events/0/AcceptResult/0/Get_money_range: missing member"}},
        {false,
         "/_destiny_events/0/_type",
         "SPECIAL",
         {"/_destiny_events/0/_special: missing member"}},
        // Every destiny square must have something to draw, and the chamber's help needs the
        // chamber's core to carry the candidate to.
        {false,
         "/_destiny_events",
         json::array(),
         {"/_destiny_events: the board has destiny squares, so it needs an event that is not a "
          "story",
          "/_destiny_stories_events: each destiny story needs one story event: 1 stories, 0 "
          "story events"}},
        {false,
         "/_destiny_events/0",
         json::parse(R"({"_type": "SPECIAL", "_event_num": 0, "_special": "Special_1_0",
                         "AcceptResult": [{"Post_message": "m"}]})"),
         {"/_destiny_events/0/_special: Special_1_0 carries the candidate to the chamber of "
          "commerce's core, which the board lacks"}},
        // The record book numbers events and destiny stories by list order.
        {false,
         "/_destiny_events/0/_event_num",
         1,
         {"/_destiny_events/0/_event_num: must be 0: general and special events are numbered "
          "0, 1, 2, ... in list order"}},
        {false,
         "/_destiny_events/1",
         std::nullopt,
         {"/_destiny_stories_events: each destiny story needs one story event: 1 stories, 0 "
          "story events"}},
        // Stories alone would leave the opponent's draw nothing to take.
        {false,
         "/_destiny_events/0",
         std::nullopt,
         {"/_destiny_events: needs at least one event that is not a story: the opponent never "
          "draws one"}},
        {false,
         "/_stage_stories",
         json::parse(R"([{"_file_path": "A", "_title": "", "_story_num": 1}])"),
         {"/_stage_stories/0/_story_num: must equal the story's position 0 in the list",
          "/board: 0 story locations for 1 stage stories"}},
        // The board is checked by its own loader and against the stage's regions, allies,
        // dragon valley and stories.
        {false,
         "/board",
         json{{"squares", 5}},
         {"/board: board: the board needs a \"squares\" list"}},
        {false,
         "/board",
         test::RingBoard(1, 1, {"SIYI_VILLAGE", "GUILD"}),
         {"/board: square \"Core_GUILD\" lies in GUILD, which _region_characteristics lacks",
          "/board: square \"E_GUILD_0\" lies in GUILD, which _region_characteristics lacks"}},
        {false,
         "/board",
         test::RingBoard(1, 1, {"CHAMBER_OF_COMMERCE"}),
         {"/board: square \"Core_CHAMBER_OF_COMMERCE\" lies in CHAMBER_OF_COMMERCE, which "
          "_region_characteristics lacks",
          "/board: square \"E_CHAMBER_OF_COMMERCE_0\" lies in CHAMBER_OF_COMMERCE, which "
          "_region_characteristics lacks",
          "/board: ally \"博魯多\" lives in SIYI_VILLAGE, which has no district core"}},
        {false,
         "/_dv_things_num",
         2,
         {"/_dv_things_num: 2 things a spawn, but the board has 1 dragon-valley squares"}},
        {true,
         "/_abilities/0/_ability_name",
         "鐵粉",
         {"/_abilities/0/_ability_name: the shield must be named \"鋼鐵X粉\""}},
        // The opponent's weights: every case a rule can reach, each once, one weight a key.
        {true, "/_tile_evaluate_table/table", WeightTable({"ELE_OPP"}), {}},
        {true,
         "/_tile_evaluate_table/table",
         WeightTable({"SUPERVISOR", "DESTINY"}),
         {"/_tile_evaluate_table/table/m_keys: no weight for DESTINY",
          "/_tile_evaluate_table/table/m_keys: no weight for SUPERVISOR"}},
        {true,
         "/_tile_evaluate_table/table/m_keys/7",
         "ELE_VACANT_POOR",
         {"/_tile_evaluate_table/table/m_keys/7: case ELE_VACANT_POOR listed twice"}},
        {true,
         "/_tile_evaluate_table/table/m_values/25",
         std::nullopt,
         {"/_tile_evaluate_table/table/m_values: has 25 weights for 26 keys"}},
        {true,
         "/_tile_evaluate_table/ELE_OPP",
         1,
         {"/_tile_evaluate_table/ELE_OPP: unknown member"}},
        {false,
         "/_opponent_ai/upgradeMoneyThreshold",
         std::nullopt,
         {"/_opponent_ai/upgradeMoneyThreshold: missing member"}},
        {false,
         "/_opponent_ai/_original_clickBtnSpeed",
         0,
         {"/_opponent_ai/_original_clickBtnSpeed: must be between 0.01 and 5, not 0"}},
        {true,
         "/_stage_datas/0",
         "sub/S.json",
         {"/_stage_datas/0: must be a file name inside the content folder"}},
        {true, "/_stage_datas/0", "T.json", {"/_stage_datas/0: cannot read T.json"}},
        {true,
         "/_main_story_events",
         json::array(),
         {"/_main_story_events: needs at least one entry"}},
    };
    for (const RuleCase& c : cases) {
        // The EXPECT below does not stop the loop, so the pointer is added to the failure message
        // to tell which case it was.
        SCOPED_TRACE(c.pointer);
        // Both documents are built anew for each case, so a change never carries over into the
        // next one.
        json game = MinimalGame();
        json stage = MinimalStage();
        // A reference, not a copy: the edit has to reach the game or stage object that is handed
        // to LoadTexts at the end.
        json& file = c.in_game_file ? game : stage;
        const json::json_pointer pointer(c.pointer);
        if (c.value) {
            // Assigning through a pointer creates the last member when the object lacks it. This
            // lets a case add something the base does not have, such as _pre_message or an unknown
            // ELE_OPP.
            file[pointer] = *c.value;
        } else {
            // Removal works on the container, so the pointer is split into its parent and its last
            // token. For /_tile_evaluate_table/table/m_values/25 the parent is the m_values array
            // and the token is "25".
            json& parent = file[pointer.parent_pointer()];
            if (parent.is_array()) {
                // Arrays are erased by position, so the text token becomes a number first. Later
                // elements move down: without /_destiny_events/0 the story event stands at
                // position 0.
                parent.erase(std::stoul(pointer.back()));
            } else {
                parent.erase(pointer.back());
            }
        }
        EXPECT_EQ(PathProblems(LoadTexts(game, stage)), c.errors);
    }
}

}  // namespace
}  // namespace vb
