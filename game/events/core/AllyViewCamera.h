#pragma once

#include "platform/math/Vector3.h"

namespace vb {

class Tile;

// What the ally panel asks of the stage's cameras: the main camera on an ally's figure or
// back on a piece, and the close-up of the ally.
class AllyViewCamera {
  public:
    virtual ~AllyViewCamera() = default;

    // The main camera moves to the square, displaced by offset.
    virtual void SetTarget(const Tile& tile, Vector3 offset) = 0;
    // The main camera goes back to candidate who's piece.
    virtual void TargetAtPlayer(int who) = 0;
    // The close-up of the ally on or off.
    virtual void ShowAlly(bool show) = 0;
};

}  // namespace vb
