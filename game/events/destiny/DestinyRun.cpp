/*
 * Picks the way a destiny event ends and carries out the plain one. Payment leads to the handler's
 * EndEvent, which comes back to EndDestiny to tell the stage.
 */
#include "game/events/destiny/DestinyRun.h"

#include "game/board/Tile.h"
#include "game/data/DestinyBaseEvent.h"
#include "game/events/EventHandler.h"
#include "game/events/destiny/DestinyPayout.h"
#include "game/events/destiny/Special_1_0.h"
#include "game/stage/StageManager.h"

namespace vb {

std::unique_ptr<DestinyRun> DestinyRun::For(const DestinyBaseEvent& content) {
    // Both fields must match; any other special runs as a plain event.
    if (content._type == DestinyType::SPECIAL &&
        content._special == DestinySpecialKind::SPECIAL_1_0) {
        return std::make_unique<Special_1_0>();
    }
    return std::make_unique<DestinyRun>();
}

void DestinyRun::DoDestinyResult(const DestinyResult& destinyResult, bool ad) {
    DestinyPayout::DoResult(destinyResult, ad);
    StageManager* sm = StageManager::self();
    Tile* tile = sm ? sm->Current_tile() : nullptr;
    // The payment above comes first, since ending the event may hand the turn on.
    if (EventHandler* handler = tile ? tile->GetEventHandler() : nullptr) handler->EndEvent();
}

void DestinyRun::EndDestiny() {
    if (StageManager* sm = StageManager::self()) sm->OnTileEventEnded(false);
}

}  // namespace vb
