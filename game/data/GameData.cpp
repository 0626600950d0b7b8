/*
 * Looks up stages and main story events by index, works out the longest countdown and puts save
 * file names under _data_folder. A failed lookup is logged and gives null, so callers must test
 * the pointer.
 */
#include "game/data/GameData.h"

#include <cstddef>
#include <filesystem>

#include "platform/log/Log.h"

namespace vb {

int GameData::LongestCountdown(const StageData& stage) const {
    int days = stage.Countdown();
    // Skills that take days off are passed over: a countdown of 30 with changes of 5, -3 and 2
    // gives 37.
    for (const BaseStartingSkill& skill : _starting_skills)
        if (skill._kind == StartingSkillKind::CHANGE_COUNTDOWN && skill._change_countdown > 0)
            days += skill._change_countdown;
    return days;
}

const StageData* GameData::GetStageData(int idx) const {
    if (idx < 0 || idx >= GetStageCount()) {
        Log::Errorf("Failed to access stage{}", idx);
        return nullptr;
    }
    // Points into the vector, so adding or removing stages can leave it dangling.
    return &_stage_datas[static_cast<std::size_t>(idx)];
}

const StoryBaseEvent* GameData::GetMainStory(int idx) const {
    if (idx < 0 || idx >= GetMainStoryCount()) {
        Log::Errorf("Failed to access main story event{}", idx);
        return nullptr;
    }
    return &_main_story_events[static_cast<std::size_t>(idx)];
}

void GameData::ShowAll() const {
    for (const StageData& stage : _stage_datas)
        stage.ShowInfo();
}

std::string GameData::InDataFolder(std::string_view file) const {
    return (std::filesystem::path(_data_folder) / file).string();
}

}  // namespace vb
