/*
 * Counts one turn off the player's detention by adding minus one.
 */
#include "game/events/supervisor/DetainedTurnEvent.h"

#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void DetainedTurnEvent::DetainedTurn(PlayerSessionDataManager& player) {
    player.AddDetentionTurn(-1);
}

}  // namespace vb
