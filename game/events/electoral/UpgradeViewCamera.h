#pragma once

namespace vb {

class Tile;

// What the square-upgrade panel asks of the stage's cameras: the main camera centred on a
// square or back on a piece, and the close-up of the square being upgraded.
class UpgradeViewCamera {
  public:
    virtual ~UpgradeViewCamera() = default;

    // The main camera moves to the square.
    virtual void SetTarget(const Tile& tile) = 0;
    // The main camera goes back to candidate who's piece after delay seconds.
    virtual void TargetAtPlayer(int who, double delay) = 0;
    // The close-up of the square on or off.
    virtual void ShowUpgradeTile(bool show) = 0;
};

}  // namespace vb
