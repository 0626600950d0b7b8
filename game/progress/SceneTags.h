#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace vb {

// The names of the game's scenes.
struct SceneTags {
    static constexpr std::string_view TITLE = "Title";
    static constexpr std::string_view STAGE_SELECT = "StageSelect";
    static constexpr std::string_view STARTING_SKILLS = "StartingSkillsScene";
    static constexpr std::string_view DIALOGUE = "DialogueScene";
    static constexpr std::string_view END = "EndScene";
    // Indexed by stage number.
    static constexpr std::array<std::string_view, 3> STAGE{"Stage0", "Stage1", "Stage2"};

    // Whether scene is one of the first stage_count stage scenes.
    static bool IsStageScene(std::string_view scene, int stage_count) {
        auto count = static_cast<std::size_t>(std::clamp<int>(stage_count, 0, STAGE.size()));
        return std::find(STAGE.begin(), STAGE.begin() + count, scene) != STAGE.begin() + count;
    }
};

}  // namespace vb
