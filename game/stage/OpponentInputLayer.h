#pragma once

namespace vb {

// The opponent's automated presses on the stage panels, plugged into its turn controller
// by the opponent's AI. It is on while the opponent's turn runs.
class OpponentInputLayer {
  public:
    virtual ~OpponentInputLayer() = default;
    virtual void SetInputEnabled(bool enabled) = 0;
    // The user skips the opponent's turn: press at the fast speed.
    virtual void Skip(bool skip) = 0;
};

}  // namespace vb
