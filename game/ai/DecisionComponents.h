#pragma once

#include <typeinfo>
#include <vector>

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
class CoreTileEventHandler;
class DestinyTileEventHandler;
class DragonValleyEventHandler;
class ElectoralTileEventHandler;
class EventHandler;
class Game;
class HeadquarterEventHandler;
class SupervisorEventHandler;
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
    // One square's handler as each kind it is (null where it is not), worked out once per
    // handler: the sides take the handlers over at every turn.
    struct TypedHandler {
        explicit TypedHandler(EventHandler* handler = nullptr);
        EventHandler* handler;
        const std::type_info* type;
        ElectoralTileEventHandler* electoral;
        CoreTileEventHandler* core;
        HeadquarterEventHandler* hq;
        DestinyTileEventHandler* destiny;
        SupervisorEventHandler* supervisor;
        DragonValleyEventHandler* dv;
    };

    Board& board_;
    std::vector<TypedHandler> typed_;  // per square, in board order
};

}  // namespace vb
