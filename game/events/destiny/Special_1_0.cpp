/*
 * Carries the candidate to the chamber's core in place of a payout. The square's own event is
 * closed first and the teleport comes last, because the arrival starts the event of another
 * square.
 */
#include "game/events/destiny/Special_1_0.h"

#include "game/board/CoreTile.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

void Special_1_0::DoDestinyResult(const DestinyResult&, bool) {
    Log::Info("Special 1-0:得到商會協助");
    StageManager* sm = StageManager::self();
    if (sm == nullptr) return;
    // The current square is looked up before the teleport changes it. Clearing its index keeps a
    // later EndEvent there from treating this destiny event as still running.
    if (auto* handler = DestinyTileEventHandler::Of(sm->Current_tile()))
        handler->ClearRunningEvent();
    TargetTile = sm->GetCoreTile(Region::CHAMBER_OF_COMMERCE);
    if (TargetTile == nullptr) {
        // The board lacks the chamber (the content check refuses such a stage): stay put.
        sm->OnTileEventEnded(false);
        return;
    }
    sm->OnTileEventEnded(true);
    sm->GetCurrentPlayerTurnCtrl()->moveCtrl.Teleport(TargetTile);
}

}  // namespace vb
