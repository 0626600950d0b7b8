/*
 * A turn start and a players-turn event for the matching index lead to a queued roll and a queued
 * direction choice. Waiting a frame keeps both answers outside the event that asked for them.
 */
#include "game/stage/StandInTurnInput.h"

#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"

namespace vb {

StandInTurnInput::StandInTurnInput(Scheduler& scheduler, StageManager& stage,
                                   PlayerTurnCtrl& turnCtrl, int player_idx)
    : turnCtrl_(turnCtrl), handles_(scheduler) {
    startTurn_ = turnCtrl.OnStartTurn.Subscribe(
        [this] { handles_.NextFrame([this] { turnCtrl_.rollDice.RollDice(); }); });
    // The fork listeners last one turn, as the stage screen's do.
    playersTurn_ = stage.OnPlayersTurnEvent.Subscribe([this, player_idx](int who) {
        if (who != player_idx) return;
        turnCtrl_.moveCtrl.OnAskDirectionEvent.Add(
            [this](PlayerMoveCtrl& moveCtrl) { ChooseFirstOpenWay(moveCtrl); });
    });
}

void StandInTurnInput::ChooseFirstOpenWay(PlayerMoveCtrl& moveCtrl) {
    // With directions 1 and 3 open, 1 is queued and the loop ends; with none open, nothing is
    // selected.
    for (int k = 0; k < 4; ++k) {
        if (moveCtrl.Possible_next_tile()[k]) {
            handles_.NextFrame([&moveCtrl, k] { moveCtrl.SelectDirection(k); });
            return;
        }
    }
}

}  // namespace vb
