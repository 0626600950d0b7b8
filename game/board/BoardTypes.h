#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vb {

// Kind of a board square.
enum class TileType : std::int32_t {
    GENERAL_ELECTORAL = 0,
    CORE = 1,
    HEADQUARTER = 2,
    DESTINY = 3,
    SUPERVISOR = 4,
    DRAGONVALLEY = 5,
};

// District of the city a square belongs to; NONE for squares outside every district.
enum class Region : std::int32_t {
    SIYI_VILLAGE = 0,
    CHAMBER_OF_COMMERCE = 1,
    KOYALE_ST = 2,
    GUILD = 3,
    UPPER_TOWN = 4,
    NONE = 5,
};

// The four neighbour directions, also the indexes of a square's neighbour array.
enum class CheckPos : std::int32_t {
    UP = 0,
    RIGHT = 1,
    DOWN = 2,
    LEFT = 3,
};

// The names content files use for these values, indexed by value.
inline constexpr std::array<std::string_view, 6> kTileTypeNames{
    "GENERAL_ELECTORAL", "CORE", "HEADQUARTER", "DESTINY", "SUPERVISOR", "DRAGONVALLEY"};
inline constexpr std::array<std::string_view, 6> kRegionNames{
    "SIYI_VILLAGE", "CHAMBER_OF_COMMERCE", "KOYALE_ST", "GUILD", "UPPER_TOWN", "NONE"};
inline constexpr std::array<std::string_view, 4> kCheckPosNames{"UP", "RIGHT", "DOWN", "LEFT"};

}  // namespace vb
