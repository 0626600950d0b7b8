#pragma once

#include "game/board/BoardTypes.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class Board;
class ElectoralTile;

// On every electoral square: when one candidate owns every square of the region, all of
// them become a stronghold.
class StrongholdCtrl {
  public:
    // The board's cores hold the squares of each region.
    StrongholdCtrl(ElectoralTile& tile, const Board& board) : tile(tile), board_(board) {}

    ElectoralTile& tile;

    // Listens to the square's owner changes from the next session load until Disable.
    void Enable(Event<>& sessionLoaded);
    void Disable();
    // The check itself, over the squares of the region's core.
    void OnSetOwner(Region region, int owner);

  private:
    const Board& board_;
    Subscription loaded_;
    Subscription owner_;
};

}  // namespace vb
