/*
 * Turns the parsed game file into GameData, a table of characters and the stage file names in play
 * order. Problems are reported on the file while reading goes on, so one pass can bring up several
 * mistakes. The stage list is read first, because its length is the limit for the stage numbers in
 * starting skills and main stories. Members are asked for by name, and whatever was not asked for
 * by the time ReportUnknownMembers runs counts as unknown, so that call closes the reading of each
 * object.
 */
#include "game/data/GameDataReader.h"

#include <cstddef>
#include <set>

#include <fmt/format.h>

#include "game/data/ContentRanges.h"
#include "game/data/OpponentAI_TileEvaluateTableReader.h"
#include "game/data/StoryReader.h"

namespace vb {

namespace {

// The shield's effect is ended by this name when it is spent on a rival's square.
constexpr std::string_view kShieldName = "鋼鐵X粉";

// Both kinds of slash are refused on every platform: "stages/1.json" and "..\1.json" fail,
// "1.json" passes. "." and ".." hold no slash and need their own test. An empty name passes, so
// the caller tests for that first.
bool IsPlainFileName(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// Calls fn(element, index) in file order. When the member or its list cannot be had, fn is not
// called at all and whatever the caller fills stays as it was.
template <class Fn>
void ForEachElement(ContentObject& parent, std::string_view key, Fn fn) {
    auto member = parent.RequiredMember(key);
    if (!member) return;
    auto elements = member->Elements();
    if (!elements) return;
    for (std::size_t i = 0; i < elements->size(); ++i)
        fn((*elements)[i], i);
}

// An empty list (a missing or broken one is reported where it is read).
void RequireEntries(ContentObject& root, std::string_view key, std::size_t count) {
    const nlohmann::json& json = root.Value().Json();
    const auto it = json.find(key);
    // A count of 0 alone cannot tell [] from a missing or malformed list, hence the look at the
    // raw JSON. Only a real [] gets this message, so the others are not reported twice.
    if (count == 0 && it != json.end() && it->is_array() && it->empty()) {
        root.ErrorAt(key, "needs at least one entry");
    }
}

// The fields are read independently, so a bad one does not hide problems in the next. The record
// comes back whatever failed; ReadCharacters decides by its name whether to keep it.
CharacterDefinition ReadCharacter(const ContentValue& value) {
    CharacterDefinition c;
    ContentObject object(value);
    object.Required("_character_name", c._character_name, NonEmpty{});
    object.Required("character_portrait_folder", c.character_portrait_folder, NonEmpty{});
    object.Required("_chibi_sprite_filename", c._chibi_sprite_filename, NonEmpty{});
    object.Required("_head_sprite_filename", c._head_sprite_filename, NonEmpty{});
    object.Required("_main_portrait_sprite_filename", c._main_portrait_sprite_filename, NonEmpty{});
    object.Required("_description", c._description);
    object.ReportUnknownMembers();
    return c;
}

AbilityDefinition ReadAbility(const ContentValue& value) {
    AbilityDefinition a;
    ContentObject object(value);
    // Both results are kept because the shield rule below can be judged only when kind and name
    // were really read; otherwise an entry would be held to whatever value _kind happens to have.
    const bool has_kind = object.RequiredEnum("_kind", a._kind, kAbilityKindNames);
    const bool has_name = object.Required("_ability_name", a._ability_name, NonEmpty{});
    object.Required("_description", a._description);
    // Buttons and cards show the cool-down as one digit.
    object.Required("_max_CD", a._max_CD, Range{1, 9});
    object.Required("_effective_turns", a._effective_turns, kAtLeastOne);
    object.Required("_icon", a._icon, NonEmpty{});
    if (has_kind && has_name && a._kind == AbilityKind::SHIELD && a._ability_name != kShieldName) {
        object.ErrorAt("_ability_name",
                       fmt::format("the shield must be named \"{}\"", kShieldName));
    }
    object.ReportUnknownMembers();
    return a;
}

}  // namespace

std::vector<std::string> GameDataReader::Read(ContentFile& file, GameData& data,
                                              CharacterTable& characters) {
    ContentObject root(ContentValue(file, file.Root(), ""));
    root.Optional("_max_allies", data._max_allies, kAtLeastZero);
    root.Optional("_ability_max_level", data._ability_max_level, kAtLeastZero);
    std::vector<std::string> stage_files = ReadStageFiles(root);
    // Counts unusable names too, since ReadStageFiles keeps their places. With three entries of
    // which the second is bad, the count is still 3 and a reference to stage 2 draws no false
    // error.
    const int stage_count = static_cast<int>(stage_files.size());
    ReadStartingSkills(root, stage_count, data._starting_skills);
    data._main_story_events = StoryReader::ReadList(root, "_main_story_events", StoryType::MAIN);
    // A first run opens with chapter 0, which unlocks the first stage.
    RequireEntries(root, "_stage_datas", stage_files.size());
    RequireEntries(root, "_main_story_events", data._main_story_events.size());
    // Has to come after the main stories are stored: it checks them against their own number as
    // well as against the stages.
    CheckMainStoryUnlocks(root, data, stage_count);
    root.Optional("_credits", data._credits);
    ReadCharacters(root, characters);
    ReadAbilities(root, data._abilities);
    ReadTileEvaluateTable(root, data._tile_evaluate_table);
    root.ReportUnknownMembers();
    return stage_files;
}

std::vector<std::string> GameDataReader::ReadStageFiles(ContentObject& root) {
    std::vector<std::string> names;
    ForEachElement(root, "_stage_datas", [&](const ContentValue& element, std::size_t) {
        std::string name;
        // Whatever a failed read left in name is dropped, so an empty string is the one sign of an
        // unusable entry.
        if (!element.Read(name, NonEmpty{})) name.clear();
        if (!name.empty() && !IsPlainFileName(name)) {
            element.Error("must be a file name inside the content folder");
            name.clear();
        }
        names.push_back(name);  // kept even when empty, so positions stay stage numbers
    });
    return names;
}

void GameDataReader::ReadCharacters(ContentObject& root, CharacterTable& characters) {
    ForEachElement(root, "_characters", [&](const ContentValue& element, std::size_t) {
        CharacterDefinition c = ReadCharacter(element);
        // The missing name was reported by ReadCharacter. Leaving here also keeps two nameless
        // entries from being called duplicates.
        if (c._character_name.empty()) return;
        // The first definition stays in the table; a later one with the same name is reported and
        // dropped.
        if (characters.count(c._character_name)) {
            element.Error(fmt::format("character \"{}\" defined twice", c._character_name));
            return;
        }
        // Both arguments refer to c. The pair builds its key first, by copying the name, and only
        // then moves the record out, so the key is made from an intact string.
        characters.emplace(c._character_name, std::move(c));
    });
}

void GameDataReader::ReadAbilities(ContentObject& root, std::vector<AbilityDefinition>& abilities) {
    std::set<std::string> names;
    ForEachElement(root, "_abilities", [&](const ContentValue& element, std::size_t) {
        AbilityDefinition a = ReadAbility(element);
        // The insert answers second = false when the name is already in the set. Unlike a repeated
        // character, a repeated or nameless ability still goes into the list after its error, so
        // positions match the file.
        if (!a._ability_name.empty() && !names.insert(a._ability_name).second) {
            element.Error(fmt::format("ability \"{}\" defined twice", a._ability_name));
        }
        abilities.push_back(std::move(a));
    });
}

void GameDataReader::ReadStartingSkills(ContentObject& root, int stage_count,
                                        std::vector<BaseStartingSkill>& skills) {
    ForEachElement(root, "_starting_skills", [&](const ContentValue& element, std::size_t) {
        skills.push_back(ReadStartingSkill(element, stage_count));
    });
}

// An entry has two layers: texts and stages sit in the nested "definition" object, while the
// number belonging to the kind stands beside it. Each layer has its own check for unknown members.
BaseStartingSkill GameDataReader::ReadStartingSkill(const ContentValue& value, int stage_count) {
    BaseStartingSkill skill;
    ContentObject object(value);
    const bool has_kind = object.RequiredEnum("_kind", skill._kind, kStartingSkillKindNames);
    if (auto member = object.RequiredMember("definition")) {
        StartingSkillDefinition& d = skill.definition;
        ContentObject definition(*member);
        definition.Required("skill_name", d.skill_name, NonEmpty{});
        definition.Required("description", d.description);
        if (definition.Required("available_stages", d.available_stages, kAtLeastZero)) {
            for (std::size_t i = 0; i < d.available_stages.size(); ++i) {
                // Stage numbers count from 0: with 5 stages, 4 passes and 5 is reported.
                if (d.available_stages[i] >= stage_count) {
                    // The pointer is built by hand so that the message names the single element,
                    // such as ".../available_stages/2" for the third.
                    value.File().Error(
                        definition.PathOf("available_stages") + "/" + std::to_string(i),
                        fmt::format("no stage {} (the game has {})", d.available_stages[i],
                                    stage_count));
                }
            }
        }
        definition.Optional("_ad_times", d._ad_times, kAtLeastOne);
        definition.ReportUnknownMembers();
    }
    if (!has_kind) {
        // Without a kind the kind's own member cannot be judged; do not call it unknown.
        for (auto key :
             {"_money_multiplier", "_pop_multiplier", "_change_countdown", "_num_of_tiles"}) {
            object.Member(key);
        }
    } else if (skill._kind == StartingSkillKind::ADD_INIT_MONEY) {
        object.Required("_money_multiplier", skill._money_multiplier, kNonNegative);
    } else if (skill._kind == StartingSkillKind::ADD_INIT_POP) {
        object.Required("_pop_multiplier", skill._pop_multiplier, kNonNegative);
    } else if (skill._kind == StartingSkillKind::CHANGE_COUNTDOWN) {
        object.Required("_change_countdown", skill._change_countdown, kCountdownChange);
    } else {
        // Every remaining kind lands here, so a newly added one would be asked for _num_of_tiles
        // until it gets its own branch.
        object.Required("_num_of_tiles", skill._num_of_tiles, kAtLeastOne);
    }
    object.ReportUnknownMembers();
    return skill;
}

void GameDataReader::ReadTileEvaluateTable(ContentObject& root,
                                           OpponentAI_TileEvaluateTable& table) {
    OpponentAI_TileEvaluateTableReader::Read(root, table);
}

void GameDataReader::CheckMainStoryUnlocks(ContentObject& root, const GameData& data,
                                           int stage_count) {
    const int main_count = data.GetMainStoryCount();
    for (int i = 0; i < main_count; ++i) {
        const StoryBaseEvent& story = data._main_story_events[static_cast<std::size_t>(i)];
        // The index serves both as list position and as position in the file; the two must agree
        // for the message to point at the right entry.
        const std::string path = root.PathOf("_main_story_events") + "/" + std::to_string(i);
        if (story._unlock_stage >= stage_count) {
            root.Value().File().Error(
                path + "/_unlock_stage",
                fmt::format("no stage {} (the game has {})", story._unlock_stage, stage_count));
        }
        if (story._unlock_main >= main_count) {
            root.Value().File().Error(
                path + "/_unlock_main",
                fmt::format("no main story {} (the game has {})", story._unlock_main, main_count));
        }
    }
}

}  // namespace vb
