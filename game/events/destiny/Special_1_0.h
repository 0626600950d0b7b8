#pragma once

#include "game/events/destiny/DestinyRun.h"

namespace vb {

class Tile;

// The chamber of commerce lends a hand: no money or popularity, the candidate is carried to
// the chamber's core instead, whose event then runs.
struct Special_1_0 : DestinyRun {
    // Where the candidate is carried; set when the result is applied.
    Tile* TargetTile = nullptr;

    void DoDestinyResult(const DestinyResult& destinyResult, bool ad) override;
    // Nothing: the teleport has already ended the square's event.
    void EndDestiny() override {}
};

}  // namespace vb
