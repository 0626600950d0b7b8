#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

enum class StoryType : std::int32_t { MAIN = 0, STAGE = 1, DESTINY = 2 };

inline constexpr std::array<std::string_view, 3> kStoryTypeNames{"MAIN", "STAGE", "DESTINY"};

// One story script: a main story chapter, a stage story or a destiny story. A content
// record, read-only once loaded.
struct StoryBaseEvent {
    std::string _file_path;  // script file inside the story folder
    std::string _title;
    std::int32_t _story_num = 0;  // main index, stage story index or destiny story number
    StoryType _story_type = StoryType::MAIN;
    std::int32_t _unlock_stage = -1;  // main story: stage unlocked when first seen
    std::int32_t _unlock_main = -1;   // main story: chapter available next

    const std::string& File_path() const { return _file_path; }
    const std::string& Title() const { return _title; }
    std::int32_t Story_num() const { return _story_num; }
    StoryType Story_type() const { return _story_type; }
    std::int32_t Unlock_stage() const { return _unlock_stage; }
    std::int32_t Unlock_main() const { return _unlock_main; }

    bool operator==(const StoryBaseEvent&) const = default;
};

}  // namespace vb
