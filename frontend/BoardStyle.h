#pragma once

#include <array>
#include <string_view>

#include "game/board/BoardTypes.h"
#include "platform/ui/Color.h"

namespace vb {

// The pattern printed on a region's squares, so regions differ by more than colour.
enum class RegionPattern { None, Dots, Stripes, Diagonals, Checks, Cross };

struct RegionStyle {
    ui::Color color;
    // One character of the region's name, printed on its squares.
    std::string_view mark;
    RegionPattern pattern;
};

struct KindStyle {
    ui::Color color;
    // Printed on the square; empty for vote banks, which carry their region's mark.
    std::string_view label;
};

// The board's look: a colour, a letter and a pattern per region, a colour and label per
// square kind, and the two candidates' colours. Presentation only.
struct BoardStyle {
    static const RegionStyle& Of(Region region);
    static const KindStyle& Of(TileType type);
    // Candidate 0 (the user) and candidate 1 (the opponent).
    static ui::Color Candidate(int idx);

    static ui::Color Shade(ui::Color c, float factor);
};

}  // namespace vb
