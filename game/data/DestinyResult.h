#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"

namespace vb {

// One outcome of a destiny event as authored: whose money and popularity change, and by how
// much. DestinyPayout works the amounts out and pays them.
struct DestinyResult {
    std::int32_t Effective_target = -1;  // -1 the candidate on turn, 2 the other, 0/1 that one
    std::int32_t Only_for_player = -1;   // -1 anyone, else only drawn for that candidate
    float Get_money_ratio = 0;           // 0: the default amount; else a share of the money
    std::int32_t Get_money_default = 0;
    Vector2 Get_money_range;
    float Get_popularity_ratio = 0;
    std::int32_t Get_popularity_default = 0;
    Vector2 Get_popularity_range;
    std::string Post_message;      // empty: the result cannot be shown
    float Post_ad_multiplier = 0;  // above 0: the user is offered the ad form

    bool AvailableForPlayer(int idx) const {
        return Only_for_player == -1 || Only_for_player == idx;
    }
};

}  // namespace vb
