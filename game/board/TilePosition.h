#pragma once

namespace vb {

// Where a square stands on the board, in board units. The board's root is the world origin,
// so this is both the square's world position and the local position a piece moves to.
struct TilePosition {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const TilePosition&) const = default;
};

}  // namespace vb
