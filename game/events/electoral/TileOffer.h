#pragma once

namespace vb {

// An occupy or grab offer: whether the candidate on turn may take it, at what price and
// for what popularity.
struct TileOffer {
    bool can = false;
    int money = 0;
    int pop = 0;

    bool operator==(const TileOffer&) const = default;
};

}  // namespace vb
