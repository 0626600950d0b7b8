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
void Attach(Handler* typed, Listener& listener, bool attach) {
    if (typed != nullptr) typed->SetOpponentAI(attach ? &listener : nullptr);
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

void DecisionComponents::SetChoices(OpponentChoices* choices) {
    for (OpponentAI_SimpleOptions* c : UICtrl.components)
        if (c != nullptr) c->choices = choices;
}

DecisionComponents::TypedHandler::TypedHandler(EventHandler* h)
    : handler(h),
      type(h != nullptr ? &typeid(*h) : nullptr),
      electoral(dynamic_cast<ElectoralTileEventHandler*>(h)),
      core(dynamic_cast<CoreTileEventHandler*>(h)),
      hq(dynamic_cast<HeadquarterEventHandler*>(h)),
      destiny(dynamic_cast<DestinyTileEventHandler*>(h)),
      supervisor(dynamic_cast<SupervisorEventHandler*>(h)),
      dv(dynamic_cast<DragonValleyEventHandler*>(h)) {}

void DecisionComponents::AttachHandlers(bool attach) {
    const auto& tiles = board_.Tiles();
    typed_.resize(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EventHandler* h = tiles[i]->GetEventHandler();
        // A handler put in since (tests do) is looked at afresh, also one in a freed one's place.
        TypedHandler& t = typed_[i];
        if (t.handler != h || (h != nullptr && *t.type != typeid(*h))) t = TypedHandler(h);
        Attach(t.electoral, electoralOptions, attach);
        Attach(t.core, coreOptions, attach);
        Attach(t.hq, HQOptions, attach);
        Attach(t.destiny, destinyOptions, attach);
        Attach(t.supervisor, supervisorOptions, attach);
        Attach(t.dv, dvOptions, attach);
    }
}

}  // namespace vb
