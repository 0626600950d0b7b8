#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vb {

// What one played stage came to, for the simulator's summary and its balance figures.
struct StageSummary {
    static constexpr int kSquareKinds = 6;
    static constexpr int kLevels = 5;

    struct Side {
        int money = 0;
        int popularity = 0;
        int crystals = 0;
        std::vector<std::string> allies;
        // Electoral squares the candidate owns, by level.
        std::array<int, kLevels> squares_by_level{};
        // Days that began with the candidate holding a stronghold.
        int stronghold_days = 0;
        // The candidate held a stronghold at the end (one is never undone).
        bool held_stronghold = false;
        // Money or popularity touched its limit at some point.
        bool pinned = false;
    };

    int stage = 0;
    std::uint64_t seed = 0;
    bool voted = false;
    // 0 the user, 1 the opponent; -1 while there is no vote.
    int winner = -1;
    int days = 0;
    int turns = 0;
    std::array<Side, 2> sides;
    // Squares where a move ended, by TileType.
    std::array<int, kSquareKinds> landings{};
    // Who led on popularity at the user's turn with a third of the days left: -1 a tie or
    // not reached.
    int leader_at_two_thirds = -1;

    // The summary as one line of JSON.
    std::string ToJson() const;
};

}  // namespace vb
