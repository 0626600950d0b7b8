/*
 * Connects a Lookahead to one side of a running stage: the side's AI asks it for choices, while
 * two stage events feed it the turn starts and the dice.
 */
#include "game/harness/HardSide.h"

#include "game/ai/AutopilotAI.h"
#include "game/ai/OpponentAI.h"
#include "game/app/Game.h"
#include "game/app/StageScene.h"

namespace vb {

HardSide::HardSide(Game& game, StageScene& scene, std::shared_ptr<const GameData> content,
                   StageRun::Options run, int side, LookaheadBudget budget)
    : scene_(scene), side_(side), lookahead_(std::move(content), std::move(run), side, budget) {
    SetChoices(scene, side, &lookahead_);
    // The turn start's files are saved by now.
    turn_ = scene.stageManager().OnPlayersTurnEvent.Subscribe([this, &game](int who) {
        if (who == side_)
            lookahead_.TurnStarts(game.files(), scene_.stageSession().Data()._current_countdown);
    });
    // Dice of the other side's turns arrive here too; this side's next TurnStarts clears them.
    die_ = scene.rollDice().OnDieStoppedEvent.Subscribe(
        [this](int value) { lookahead_.DieSeen(value); });
}

HardSide::~HardSide() {
    // The body runs before lookahead_ is destroyed, so the AI is not left with a dangling pointer.
    SetChoices(scene_, side_, nullptr);
}

void HardSide::SetChoices(StageScene& scene, int side, OpponentChoices* choices) {
    if (side == 1) return scene.opponentAI().SetChoices(choices);
    scene.userAutopilot().SetChoices(choices);
}

}  // namespace vb
