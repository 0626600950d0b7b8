#include "game/ai/OpponentAI.h"

#include "game/abilities/AbilityCtrl.h"
#include "game/app/Game.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/StageManager.h"

namespace vb {

namespace {

// The ability card's place among the input layer's components.
constexpr std::size_t kAbilityCard = 8;

// The player's choice of pace for the opponent's presses and steps: a fast opponent presses
// and steps in half the time (a skipped turn goes at the skip speed anyway).
float PaceFactor(PlayerSettings::OpponentPace pace) {
    return pace == PlayerSettings::OpponentPace::Fast ? 0.5f : 1.0f;
}

}  // namespace

OpponentAI::OpponentAI(Game& game, StageManager& sm, Board& board, const StageData& stage,
                       PlayerTurnCtrl& turnCtrl)
    : DecisionComponents(game, turnCtrl.PM, board, stage,
                         stage._opponent_ai._original_clickBtnSpeed *
                             PaceFactor(game.playerSettings().Get().opponent_pace)),
      abilityCard(game.scheduler(), turnCtrl.PM),
      useAbilityCtrl(game.scheduler(), turnCtrl.abilityCtrl, abilityCard),
      turnScript(game.scheduler(), game.resources(), turnCtrl),
      turnCtrl_(turnCtrl) {
    UICtrl.components[kAbilityCard] = &abilityCard;
    turnCtrl.SetInputLayer(&UICtrl);
    turnCtrl.moveCtrl.SetDirectionChoice(&selectDirectionCtrl);
    turnCtrl.moveCtrl.SetPace(PaceFactor(game.playerSettings().Get().opponent_pace));
    turnCtrl.abilityCtrl.useAbilityEvent = &abilityCard.OnAbilityBtnClickedEvent;
    OfferAbilities();
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { AttachHandlers(true); });
}

OpponentAI::~OpponentAI() {
    // The components go before the input layer that listens to them.
    UICtrl.SetInputEnabled(false);
    UICtrl.components[kAbilityCard] = nullptr;
    AttachHandlers(false);
    turnCtrl_.moveCtrl.SetDirectionChoice(nullptr);
    turnCtrl_.moveCtrl.SetPace(1);
    turnCtrl_.abilityCtrl.useAbilityEvent = nullptr;
    turnCtrl_.SetInputLayer(nullptr);
}

void OpponentAI::SetChoices(OpponentChoices* choices) {
    DecisionComponents::SetChoices(choices);
    useAbilityCtrl.choices = choices;
}

// The script fires abilities through CheckCanUse() and rolls once "AbilityUseFinished" holds.
void OpponentAI::OfferAbilities() {
    // The script gets the use in two parts: a call that starts it and a condition it can wait on
    // until the use is over.
    LuaHost& host = turnScript.host();
    host.Register("CheckCanUse", [this] { return useAbilityCtrl.CheckCanUse(); });
    host.RegisterCondition("AbilityUseFinished", [this] { return useAbilityCtrl.UseFinished(); });
}

}  // namespace vb
