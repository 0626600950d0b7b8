/*
 * Credits the player with one crystal, then empties the square so that the same crystal cannot be
 * picked up at the next stop.
 */
#include "game/events/dragonvalley/GetCrystalEvent.h"

#include "game/events/dragonvalley/DeleteSomethingEvent.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

void GetCrystalEvent::GetCrystal(PlayerSessionDataManager& player, DragonValleyTile& tile) {
    player.AddCrystal(1);
    DeleteSomethingEvent::DeleteSomething(tile);
}

}  // namespace vb
