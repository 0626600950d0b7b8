/*
 * Leaves the whole reset to P's DefaultRouteRecord and keeps no state itself.
 */
#include "game/events/hq/RouteCompleteEvent.h"

#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void RouteCompleteEvent::RouteComplete(PlayerSessionDataManager& P) {
    P.DefaultRouteRecord();
}

}  // namespace vb
