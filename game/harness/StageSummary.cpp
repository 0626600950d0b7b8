/*
 * Writes the main figures of a played stage as one line of JSON, side 0 as the user and side 1 as
 * the opponent; the stronghold, landing and lead figures are left out.
 */
#include "game/harness/StageSummary.h"

#include <nlohmann/json.hpp>

namespace vb {

namespace {

nlohmann::json SideJson(const StageSummary::Side& side) {
    return {{"money", side.money},
            {"popularity", side.popularity},
            {"crystals", side.crystals},
            {"allies", side.allies},
            {"squares_by_level", side.squares_by_level}};
}

}  // namespace

std::string StageSummary::ToJson() const {
    nlohmann::json j = {{"stage", stage}, {"seed", seed}, {"voted", voted}};
    // The key is present even without a vote, as null.
    j["winner"] = nullptr;
    if (winner >= 0) j["winner"] = winner == 0 ? "user" : "opponent";
    j["days"] = days;
    j["turns"] = turns;
    j["user"] = SideJson(sides[0]);
    j["opponent"] = SideJson(sides[1]);
    return j.dump();
}

}  // namespace vb
