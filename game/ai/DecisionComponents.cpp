#include "game/ai/DecisionComponents.h"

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

DecisionComponents::DecisionComponents(Game& game, PlayerSessionDataManager& pm, Board& board,
                                       const StageData& stage, float clickBtnSpeed)
    : UICtrl(game.scheduler(), clickBtnSpeed),
      selectDirectionCtrl(game.scheduler(), pm, board, game.gameData()._tile_evaluate_table,
                          stage._opponent_ai),
      upgradeTile(game.scheduler(), pm, stage._opponent_ai.upgradeMoneyThreshold),
      electoralOptions(game.scheduler(), pm, upgradeTile, stage._opponent_ai.occupyMoneyThreshold),
      coreOptions(game.scheduler(), pm, upgradeTile, game.userData()),
      HQOptions(game.scheduler(), pm, upgradeTile),
      destinyOptions(game.scheduler(), pm),
      supervisorOptions(game.scheduler(), pm),
      dvOptions(game.scheduler(), pm),
      board_(board) {
    UICtrl.components = {&selectDirectionCtrl, &upgradeTile, &electoralOptions,
                         &coreOptions,         &HQOptions,   &destinyOptions,
                         &supervisorOptions,   &dvOptions,   nullptr};
}

void DecisionComponents::AttachHandlers(bool attach) {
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
