#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AbilityDefinition.h"
#include "game/data/BaseStartingSkill.h"
#include "game/data/OpponentAI_TileEvaluateTable.h"
#include "game/data/StageData.h"
#include "game/data/StoryBaseEvent.h"

namespace vb {

// The content of the whole game: stages, main story, starting skills and the fixed names of
// the save files and story folders. Read-only once loaded.
class GameData {
  public:
    static constexpr std::string_view _stage_session_save_file = "StageSessionData";
    static constexpr std::string_view _user_data_save_file = "UserData";
    static constexpr std::string_view _user_session_save_file = "UserSessionData";
    static constexpr std::string_view _opponent_session_save_file = "OpponentSessionData";
    static constexpr std::string_view _story_directory = "StoryFiles";
    static constexpr std::string_view _opening_dialogue_directory = "OpeningDialogueFiles";

    std::int32_t _max_allies = 2;
    std::int32_t _ability_max_level = 4;
    std::vector<BaseStartingSkill> _starting_skills;
    std::vector<StageData> _stage_datas;
    std::vector<StoryBaseEvent> _main_story_events;
    // The end scene's credits, one line each; an empty line leaves a gap.
    std::vector<std::string> _credits;

    // Content of other subsystems carried by the game file.
    std::vector<AbilityDefinition> _abilities;  // every candidate's abilities, in index order
    OpponentAI_TileEvaluateTable _tile_evaluate_table;

    // The save files' folder (DataFolder::Dir() of the run), set by whoever loads the game:
    // the content itself is shared by every game of the process.
    std::string _data_folder;

    std::int32_t Max_allies() const { return _max_allies; }
    std::int32_t Ability_max_level() const { return _ability_max_level; }
    const std::vector<BaseStartingSkill>& Starting_skills() const { return _starting_skills; }

    std::string Stage_session_save_file() const { return InDataFolder(_stage_session_save_file); }
    std::string User_data_save_file() const { return InDataFolder(_user_data_save_file); }
    std::string User_session_save_file() const { return InDataFolder(_user_session_save_file); }
    std::string Opponent_session_save_file() const {
        return InDataFolder(_opponent_session_save_file);
    }
    // Resource folders with the trailing slash; callers append a file name.
    std::string Story_directory() const { return std::string(_story_directory) + "/"; }
    std::string Opening_dialogue_directory() const {
        return std::string(_opening_dialogue_directory) + "/";
    }

    int GetStageCount() const { return static_cast<int>(_stage_datas.size()); }
    // Out of range: logs "Failed to access stage<idx>" and answers none.
    const StageData* GetStageData(int idx) const;
    int GetMainStoryCount() const { return static_cast<int>(_main_story_events.size()); }
    // Out of range: logs "Failed to access main story event<idx>" and answers none.
    const StoryBaseEvent* GetMainStory(int idx) const;
    // The most days the stage can start with: its countdown and every starting skill that
    // adds days, all chosen at once.
    int LongestCountdown(const StageData& stage) const;
    void ShowAll() const;

  private:
    std::string InDataFolder(std::string_view file) const;
};

}  // namespace vb
