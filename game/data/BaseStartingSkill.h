#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/StartingSkillDefinition.h"

namespace vb {

// Which starting skill class activates this skill.
enum class StartingSkillKind : std::int32_t {
    ADD_INIT_MONEY = 0,
    ADD_INIT_POP = 1,
    CHANGE_COUNTDOWN = 2,
    GET_FREE_TILE = 3,
};

// Content names the kinds by their skill class.
inline constexpr std::array<std::string_view, 4> kStartingSkillKindNames{
    "StartingSkill_AddInitMoney", "StartingSkill_AddInitPop", "StartingSkill_ChangeCountdown",
    "StartingSkill_GetFreeTile"};

// A starting skill as authored; each kind reads only its own field. The activation is built
// from this record.
struct BaseStartingSkill {
    StartingSkillDefinition definition;
    StartingSkillKind _kind = StartingSkillKind::ADD_INIT_MONEY;
    float _money_multiplier = 1;         // AddInitMoney
    float _pop_multiplier = 1;           // AddInitPop
    std::int32_t _change_countdown = 0;  // ChangeCountdown: days added
    std::int32_t _num_of_tiles = 0;      // GetFreeTile

    const StartingSkillDefinition& Definition() const { return definition; }
    bool IsAvailableInStage(std::int32_t stage) const {
        const auto& stages = definition.available_stages;
        return std::find(stages.begin(), stages.end(), stage) != stages.end();
    }
};

}  // namespace vb
