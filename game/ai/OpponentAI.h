#pragma once

#include <memory>

#include "game/ai/OpponentAI_CoreOptions.h"
#include "game/ai/OpponentAI_DVOptions.h"
#include "game/ai/OpponentAI_DestinyOptions.h"
#include "game/ai/OpponentAI_ElectoralOptions.h"
#include "game/ai/OpponentAI_HQOptions.h"
#include "game/ai/OpponentAI_SelectDirectionCtrl.h"
#include "game/ai/OpponentAI_SupervisorOptions.h"
#include "game/ai/OpponentAI_TurnScript.h"
#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ai/OpponentAI_UpgradeTile.h"

namespace vb {

class Board;
class Game;
class PlayerTurnCtrl;
class StageData;
class StageManager;

// The computer opponent of one stage scene: its input layer, its decision components and its
// turn script, plugged into the opponent's turn and move controllers and, at every session
// load, into the event handlers the board's squares have then.
class OpponentAI {
  public:
    OpponentAI(Game& game, StageManager& sm, Board& board, const StageData& stage,
               PlayerTurnCtrl& turnCtrl);
    ~OpponentAI();
    OpponentAI(const OpponentAI&) = delete;
    OpponentAI& operator=(const OpponentAI&) = delete;

    OpponentAI_UICtrl UICtrl;
    OpponentAI_SelectDirectionCtrl selectDirectionCtrl;
    OpponentAI_UpgradeTile upgradeTile;
    OpponentAI_ElectoralOptions electoralOptions;
    OpponentAI_CoreOptions coreOptions;
    OpponentAI_HQOptions HQOptions;
    OpponentAI_DestinyOptions destinyOptions;
    OpponentAI_SupervisorOptions supervisorOptions;
    OpponentAI_DVOptions dvOptions;
    OpponentAI_TurnScript turnScript;

    // Hands every square's handler the matching decision component (none: detaches).
    void AttachHandlers(bool attach);

  private:
    Board& board_;
    PlayerTurnCtrl& turnCtrl_;
    Subscription loaded_;
};

}  // namespace vb
