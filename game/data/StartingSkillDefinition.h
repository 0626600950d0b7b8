#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vb {

// Texts and offer rules of one starting skill.
struct StartingSkillDefinition {
    std::string description;
    std::string skill_name;
    std::vector<std::int32_t> available_stages;
    std::int32_t _ad_times = 1;  // videos to watch to activate the skill

    const std::string& Skill_name() const { return skill_name; }
    const std::string& Description() const { return description; }
    const std::vector<std::int32_t>& Available_stages() const { return available_stages; }
    std::int32_t Ad_times() const { return _ad_times; }
};

}  // namespace vb
