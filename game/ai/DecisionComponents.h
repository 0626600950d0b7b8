#pragma once

#include "game/ai/OpponentAI_CoreOptions.h"
#include "game/ai/OpponentAI_DVOptions.h"
#include "game/ai/OpponentAI_DestinyOptions.h"
#include "game/ai/OpponentAI_ElectoralOptions.h"
#include "game/ai/OpponentAI_HQOptions.h"
#include "game/ai/OpponentAI_SelectDirectionCtrl.h"
#include "game/ai/OpponentAI_SupervisorOptions.h"
#include "game/ai/OpponentAI_UICtrl.h"
#include "game/ai/OpponentAI_UpgradeTile.h"

namespace vb {

class Board;
class Game;
class PlayerSessionDataManager;
class StageData;

// One candidate's decision components on its own state, with the input layer that turns their
// decisions into presses: the computer opponent has one, and so has the user's autopilot.
class DecisionComponents {
  public:
    DecisionComponents(Game& game, PlayerSessionDataManager& pm, Board& board,
                       const StageData& stage, float clickBtnSpeed);
    DecisionComponents(const DecisionComponents&) = delete;
    DecisionComponents& operator=(const DecisionComponents&) = delete;

    OpponentAI_UICtrl UICtrl;
    OpponentAI_SelectDirectionCtrl selectDirectionCtrl;
    OpponentAI_UpgradeTile upgradeTile;
    OpponentAI_ElectoralOptions electoralOptions;
    OpponentAI_CoreOptions coreOptions;
    OpponentAI_HQOptions HQOptions;
    OpponentAI_DestinyOptions destinyOptions;
    OpponentAI_SupervisorOptions supervisorOptions;
    OpponentAI_DVOptions dvOptions;

    // Hands every square's handler the matching decision component (none: detaches).
    void AttachHandlers(bool attach);
    // Who makes the components' choices (none: their rules).
    void SetChoices(OpponentChoices* choices);

  private:
    Board& board_;
};

}  // namespace vb
