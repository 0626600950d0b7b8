#include "game/stage/PlayerTurnCtrl.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

PlayerTurnCtrl::PlayerTurnCtrl(Scheduler& scheduler, PlayerSessionDataManager& pm,
                               PlayerMoveCtrl& moveCtrl, AbilityCtrl& abilityCtrl)
    : PM(pm), moveCtrl(moveCtrl), abilityCtrl(abilityCtrl), handles_(scheduler) {}

PlayerTurnCtrl::~PlayerTurnCtrl() = default;

void PlayerTurnCtrl::StartTurn() {
    // A detained candidate offers no dice: its supervisor square runs again.
    if (PM.Get_DetentionTurn() != 0) {
        PM.SetCurrentTile(PM.GetCurrentTile());
        return;
    }
    handles_.NextFrame([this] {
        PM.Steps_to_go(0);
        OnDiceRolledEvent.Invoke();
        PM.SetCurrentTile(PM.GetCurrentTile());
    });
    Log::Info("StartTurn");
    OnStartTurn.Invoke();
}

void PlayerTurnCtrl::EndTurn() {
    handles_.CancelAll();
}

}  // namespace vb
