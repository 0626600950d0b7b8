/*
 * Hides the figure that matches the square's status and marks the square empty; an empty square
 * stays as it is.
 */
#include "game/events/dragonvalley/DeleteSomethingEvent.h"

#include "game/board/DragonValleyTile.h"

namespace vb {

void DeleteSomethingEvent::DeleteSomething(DragonValleyTile& tile) {
    if (tile.GetThisStatus() == DVStatus::CRYSTAL) tile.CrystalObj.SetActive(false);
    if (tile.GetThisStatus() == DVStatus::MONSTER) tile.MonsterObj.SetActive(false);
    // Set last, since the checks above need the old status.
    tile.SetThisStatus(DVStatus::NOTHING);
}

}  // namespace vb
