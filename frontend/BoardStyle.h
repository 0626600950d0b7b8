#pragma once

#include <array>
#include <string>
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
    // The region's name in its board pictures ("Sprites/Board/Tile_Village").
    std::string_view art;
};

struct KindStyle {
    ui::Color color;
    // Printed on the square; empty for vote banks, which carry their region's mark.
    std::string_view label;
    // The kind's name in its board pictures; empty for vote banks, which use their region's.
    std::string_view art;
};

// The board's look: a colour, a letter and a pattern per region, a colour and label per
// square kind, and the two candidates' colours. Presentation only.
struct BoardStyle {
    static const RegionStyle& Of(Region region);
    static const KindStyle& Of(TileType type);
    // Candidate 0 (the user) and candidate 1 (the opponent).
    static ui::Color Candidate(int idx);

    static ui::Color Shade(ui::Color c, float factor);

    // The picture of a square's top, "Sprites/Board/Tile_Core_Guild".
    static std::string TopSprite(TileType type, Region region);
    // The picture standing on a square: a vote bank's building at its level (1 and up), a
    // core's or the headquarters' landmark; empty when nothing stands there.
    static std::string BuildingSprite(int owner, int level);
    static std::string LandmarkSprite(TileType type, Region region);
    // The owner's badge: a shield for the user, a pennant for the opponent.
    static std::string BadgeSprite(int owner);
};

}  // namespace vb
