/*
 * Makes the running copy of an authored destiny event and closes the event once its outcome is
 * settled.
 */
#include "game/events/destiny/DestinyBaseEvent.h"

#include "game/board/Tile.h"
#include "game/events/EventHandler.h"
#include "game/events/destiny/Special_1_0.h"
#include "game/stage/StageManager.h"

namespace vb {

std::unique_ptr<DestinyBaseEvent> DestinyBaseEvent::Instantiate(const DestinyBaseEvent& content) {
    // Both fields must match; a SPECIAL event without that kind runs as a plain copy.
    if (content._type == DestinyType::SPECIAL &&
        content._special == DestinySpecialKind::SPECIAL_1_0) {
        return std::make_unique<Special_1_0>(content);
    }
    return std::make_unique<DestinyBaseEvent>(content);
}

void DestinyBaseEvent::DoDestinyResult(const DestinyResult& destinyResult, bool ad) {
    destinyResult.DoResult(ad);
    StageManager* sm = StageManager::self();
    Tile* tile = sm ? sm->Current_tile() : nullptr;
    // The result is already applied by now; without a stage, tile or handler only the ending is
    // skipped.
    if (EventHandler* handler = tile ? tile->GetEventHandler() : nullptr) handler->EndEvent();
}

void DestinyBaseEvent::EndDestiny() {
    if (StageManager* sm = StageManager::self()) sm->OnTileEventEnded(false);
}

}  // namespace vb
