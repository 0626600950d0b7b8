#pragma once

#include <string>
#include <string_view>

#include "game/board/BoardTypes.h"

namespace vb {

class StageData;
class Tile;

// How the screen names a square to the player: its district and number ("希伊村3"), a core by
// its own name, the others by their kind and number ("命運2").
class SquareNames {
  public:
    static std::string Name(const Tile& tile, const StageData& stage);
    // The kind in words: "票倉", "選區核心", "競選總部", "命運", "監察官", "睡龍山麓".
    static std::string_view Kind(TileType type);
    // The district's name; "無" for a square of no district.
    static std::string District(const Tile& tile, const StageData& stage);
    // The candidate's character name.
    static const std::string& Candidate(int idx, const StageData& stage);
};

}  // namespace vb
