#include "game/ai/OpponentAI.h"

#include "game/app/Game.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"
#include "game/events/core/CoreTileEventHandler.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/events/electoral/ElectoralTileEventHandler.h"
#include "game/events/hq/HeadquarterEventHandler.h"
#include "game/events/supervisor/SupervisorEventHandler.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"

namespace vb {

namespace {

// A handler of this kind gets the listener when attaching, none when detaching.
template <class Handler, class Listener>
void Attach(EventHandler* handler, Listener& listener, bool attach) {
    if (auto* typed = dynamic_cast<Handler*>(handler)) {
        typed->SetOpponentAI(attach ? &listener : nullptr);
    }
}

}  // namespace

OpponentAI::OpponentAI(Game& game, StageManager& sm, Board& board, const StageData& stage,
                       PlayerTurnCtrl& turnCtrl)
    : UICtrl(game.scheduler(), stage._opponent_ai._original_clickBtnSpeed),
      selectDirectionCtrl(game.scheduler(), turnCtrl.PM, board,
                          game.gameData()._tile_evaluate_table, stage._opponent_ai),
      upgradeTile(game.scheduler(), turnCtrl.PM, stage._opponent_ai.upgradeMoneyThreshold),
      electoralOptions(game.scheduler(), turnCtrl.PM, upgradeTile,
                       stage._opponent_ai.occupyMoneyThreshold),
      coreOptions(game.scheduler(), turnCtrl.PM, upgradeTile, game.userData()),
      HQOptions(game.scheduler(), turnCtrl.PM, upgradeTile),
      destinyOptions(game.scheduler(), turnCtrl.PM),
      supervisorOptions(game.scheduler(), turnCtrl.PM),
      dvOptions(game.scheduler(), turnCtrl.PM),
      turnScript(game.scheduler(), game.resources(), turnCtrl),
      board_(board),
      turnCtrl_(turnCtrl) {
    UICtrl.components = {&selectDirectionCtrl, &upgradeTile, &electoralOptions,
                         &coreOptions,         &HQOptions,   &destinyOptions,
                         &supervisorOptions,   &dvOptions,   nullptr};
    turnCtrl.SetInputLayer(&UICtrl);
    turnCtrl.moveCtrl.SetDirectionChoice(&selectDirectionCtrl);
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { AttachHandlers(true); });
}

OpponentAI::~OpponentAI() {
    // The components go before the input layer that listens to them.
    UICtrl.SetInputEnabled(false);
    AttachHandlers(false);
    turnCtrl_.moveCtrl.SetDirectionChoice(nullptr);
    turnCtrl_.SetInputLayer(nullptr);
}

void OpponentAI::AttachHandlers(bool attach) {
    for (const auto& tile : board_.Tiles()) {
        EventHandler* h = tile->GetEventHandler();
        Attach<ElectoralTileEventHandler>(h, electoralOptions, attach);
        Attach<CoreTileEventHandler>(h, coreOptions, attach);
        Attach<HeadquarterEventHandler>(h, HQOptions, attach);
        Attach<DestinyTileEventHandler>(h, destinyOptions, attach);
        Attach<SupervisorEventHandler>(h, supervisorOptions, attach);
        Attach<DragonValleyEventHandler>(h, dvOptions, attach);
    }
}

}  // namespace vb
