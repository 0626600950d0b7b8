#pragma once

#include "game/board/BoardTypes.h"
#include "platform/json/EnumRange.h"

namespace vb {

// The board enumerations as stored numbers in save files.
template <>
struct EnumRange<TileType> {
    static constexpr int min = 0, max = 5;
};
template <>
struct EnumRange<Region> {
    static constexpr int min = 0, max = 5;
};
template <>
struct EnumRange<CheckPos> {
    static constexpr int min = 0, max = 3;
};

}  // namespace vb
