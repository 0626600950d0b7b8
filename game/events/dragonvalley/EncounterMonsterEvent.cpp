/*
 * Decides whether a met monster is fought, and if so links the stage's die to the handler.
 */
#include "game/events/dragonvalley/EncounterMonsterEvent.h"

#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/RollDiceCtrl.h"

namespace vb {

bool EncounterMonsterEvent::EncounterMonster(const PlayerSessionDataManager& player,
                                             DragonValleyEventHandler& eventHandler) {
    if (player.GetMonsterRecord() != PlayerSessionDataManager::MonsterRecord::NONE) return true;
    if (RollDiceCtrl* dice = RollDiceCtrl::self()) {
        // The callback refers to the handler, which must therefore outlive the wait for the roll.
        // Without a die the fight is still announced.
        dice->SubscribeOnDiceRolled([&eventHandler](int num) { eventHandler.MonsterCrusade(num); });
    }
    return false;
}

}  // namespace vb
