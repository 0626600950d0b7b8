#pragma once

namespace vb {

class DragonValleyTile;

// Takes away what a dragon-valley square holds: its figure goes, the square is empty.
class DeleteSomethingEvent {
  public:
    static void DeleteSomething(DragonValleyTile& tile);
};

}  // namespace vb
