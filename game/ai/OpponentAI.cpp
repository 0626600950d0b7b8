#include "game/ai/OpponentAI.h"

#include "game/app/Game.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"

namespace vb {

OpponentAI::OpponentAI(Game& game, StageManager& sm, Board& board, const StageData& stage,
                       PlayerTurnCtrl& turnCtrl)
    : DecisionComponents(game, turnCtrl.PM, board, stage,
                         stage._opponent_ai._original_clickBtnSpeed),
      turnScript(game.scheduler(), game.resources(), turnCtrl),
      turnCtrl_(turnCtrl) {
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

}  // namespace vb
