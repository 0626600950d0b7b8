/*
 * Turns on the node matching the square's status; other statuses change nothing, and no node is
 * hidden here.
 */
#include "game/events/dragonvalley/SpawnSomethingEvent.h"

#include "game/board/DragonValleyTile.h"

namespace vb {

void SpawnSomethingEvent::SpawnSomething(DragonValleyTile& tile) {
    if (tile.GetThisStatus() == DVStatus::CRYSTAL) tile.CrystalObj.SetActive(true);
    if (tile.GetThisStatus() == DVStatus::MONSTER) tile.MonsterObj.SetActive(true);
}

}  // namespace vb
