/*
 * Builds one set of decision components on one player's state and connects it to the input layer
 * and the board's squares. The electoral, core and HQ components share a single upgradeTile, and
 * with it one money threshold for upgrades. SetChoices reaches the components through the input
 * layer's list, while AttachHandlers serves the handlers the tiles have at that moment, so it has
 * to run again once those are replaced.
 */
#include "game/ai/DecisionComponents.h"

#include "game/app/Game.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"
#include "game/events/EventHandler.h"
#include "game/events/SquareAnswers.h"

namespace vb {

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
    // The last slot, index 8, is null here and is where OpponentAI puts its ability card, so a
    // loop over the list has to skip null.
    UICtrl.components = {&selectDirectionCtrl, &upgradeTile, &electoralOptions,
                         &coreOptions,         &HQOptions,   &destinyOptions,
                         &supervisorOptions,   &dvOptions,   nullptr};
}

void DecisionComponents::SetChoices(OpponentChoices* choices) {
    for (OpponentAI_SimpleOptions* c : UICtrl.components)
        if (c != nullptr) c->choices = choices;
}

// The answers are plain pointers to members of this object, so handlers must be detached before it
// is destroyed.
void DecisionComponents::AttachHandlers(bool attach) {
    SquareAnswers answers;
    if (attach)
        answers = {&electoralOptions, &coreOptions,       &HQOptions,
                   &destinyOptions,   &supervisorOptions, &dvOptions};
    for (const auto& tile : board_.Tiles())
        if (EventHandler* handler = tile->GetEventHandler()) handler->AttachOpponent(answers);
}

}  // namespace vb
