#pragma once

#include <array>
#include <string_view>

namespace vb {

// The names of the music clips under "Audios/BGM/".
struct BGM_TAGS {
    // Indexed by stage number.
    static constexpr std::array<std::string_view, 3> STAGE{"Stage0", "Stage1", "Stage2"};
    static constexpr std::string_view TITLE = "Title";
    static constexpr std::string_view STAGESELECT = "StageSelect";
    static constexpr std::string_view VICTORY = "Victory";
    static constexpr std::string_view DEFEAT = "Defeat";
    static constexpr std::string_view ALARM = "Alarm";
    static constexpr std::string_view BEFOREVOTING = "BeforeVoting";
};

}  // namespace vb
