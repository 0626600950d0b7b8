#pragma once

#include <cstdint>

namespace vb {

// The opponent's tuning of one stage, from the stage file's "_opponent_ai" member: the
// thresholds of its scoring and decisions and the pace of its presses.
struct OpponentAI_StageSettings {
    static constexpr float kDefaultClickBtnSpeed = 0.8f;

    // Scoring: the crystal cases and the grab test on a user's square.
    std::int32_t moneyThreshold = 0;
    // Scoring: the guild's success cases and the dragon valley's monster cases.
    std::int32_t popularityThreshold = 0;
    // Money that must remain after occupying or grabbing.
    std::int32_t occupyMoneyThreshold = 0;
    // Money that must remain after paying an upgrade.
    std::int32_t upgradeMoneyThreshold = 0;
    // Seconds of one simulated press.
    float _original_clickBtnSpeed = kDefaultClickBtnSpeed;
};

}  // namespace vb
