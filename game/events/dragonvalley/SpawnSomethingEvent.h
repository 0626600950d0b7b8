#pragma once

namespace vb {

class DragonValleyTile;

// Shows the figure of what a dragon-valley square holds.
class SpawnSomethingEvent {
  public:
    static void SpawnSomething(DragonValleyTile& tile);
};

}  // namespace vb
