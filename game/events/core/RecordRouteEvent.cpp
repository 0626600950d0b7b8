/*
 * Looks up the tile's region and sets the candidate's route record for it to true.
 */
#include "game/events/core/RecordRouteEvent.h"

#include "game/board/CoreTile.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void RecordRouteEvent::RecordRoute(PlayerSessionDataManager& P, const CoreTile& tile) {
    P.SetRouteRecord(tile.GetRegion(), true);
}

}  // namespace vb
