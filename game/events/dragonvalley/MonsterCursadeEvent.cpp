/*
 * Settles a fight from the die value alone: a win is recorded and the square is passed on to
 * DeleteSomethingEvent, while a loss leaves the square untouched.
 */
#include "game/events/dragonvalley/MonsterCursadeEvent.h"

#include "game/events/dragonvalley/DeleteSomethingEvent.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

bool MonsterCursadeEvent::MonsterCrusade(PlayerSessionDataManager& player, int dice,
                                         DragonValleyTile& tile) {
    using MonsterRecord = PlayerSessionDataManager::MonsterRecord;
    // Parity decides: 3 leaves a remainder and wins, 4 leaves none and loses.
    if (dice % 2 != 0) {
        player.SetMonsterRecord(MonsterRecord::SUCCESS);
        DeleteSomethingEvent::DeleteSomething(tile);
        return true;
    }
    if (!player.FindAlly(kShaunName)) player.SetMonsterRecord(MonsterRecord::FAILED);
    return false;
}

}  // namespace vb
