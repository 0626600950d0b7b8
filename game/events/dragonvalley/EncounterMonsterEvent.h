#pragma once

namespace vb {

class DragonValleyEventHandler;
class PlayerSessionDataManager;

// A monster met: a candidate whose monster record still waits for the guild does not fight.
class EncounterMonsterEvent {
  public:
    // True when player does not fight; otherwise the handler's MonsterCrusade takes the next
    // roll of the stage's die, and false.
    static bool EncounterMonster(const PlayerSessionDataManager& player,
                                 DragonValleyEventHandler& eventHandler);
};

}  // namespace vb
