#pragma once

namespace vb {

// State record of a square; each square kind derives its own.
struct TileData {
    virtual ~TileData() = default;
};

}  // namespace vb
