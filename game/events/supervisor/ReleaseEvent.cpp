/*
 * Ends a detention by setting the turn counter to 0, however many turns remained.
 */
#include "game/events/supervisor/ReleaseEvent.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

void ReleaseEvent::Release(PlayerSessionDataManager& player) {
    Log::Info("Released");
    player.SetDetentionTurn(0);
}

}  // namespace vb
