/*
 * Starts a detention by setting the turn counter to 2, whatever it held.
 */
#include "game/events/supervisor/DetentionEvent.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void DetentionEvent::Detention(PlayerSessionDataManager& player) {
    Log::Info("Detain");
    player.SetDetentionTurn(2);
}

}  // namespace vb
