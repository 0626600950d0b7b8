/*
 * Links one candidate to the stage's dice while it is enabled: the roll button throws through
 * RollDice, the dice report back to OnDiceRolled, and that stores the sum as steps to go before
 * telling its own listeners. Disabling undoes both links and drops those listeners.
 */
#include "game/stage/PlayerRollDiceCtrl.h"

#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

PlayerRollDiceCtrl::PlayerRollDiceCtrl(PlayerSessionDataManager& pm, RollDiceCtrl& dice)
    : PM(pm), dice_(dice) {}

PlayerRollDiceCtrl::~PlayerRollDiceCtrl() {
    SetEnabled(false);
}

void PlayerRollDiceCtrl::SetEnabled(bool enabled) {
    // A second enable would subscribe again and overwrite receiver_, losing the token that the
    // first one needs to unsubscribe.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        if (userUI_ != nullptr) rollButton_ = userUI_->Subscribe([this] { RollDice(); });
        receiver_ = dice_.SubscribeOnDiceRolled([this](int num) { OnDiceRolled(num); });
        return;
    }
    rollButton_.Reset();
    dice_.UnsubscribeOnDiceRolled(receiver_);
    receiver_ = 0;
    OnDiceRolledEvent.Clear();
}

void PlayerRollDiceCtrl::RollDice() {
    dice_.RollDice(_dice_count);
}

void PlayerRollDiceCtrl::RollDice_ControlledNum(int dice_num) {
    dice_.RollDice_ControlledNum(dice_num);
}

void PlayerRollDiceCtrl::RollDice_ControlledNum(const std::vector<int>& dice_num, int dice_count) {
    dice_.RollDice_ControlledNum(dice_num, dice_count);
}

void PlayerRollDiceCtrl::SetDiceCount(int c) {
    if (c >= 1 && c <= PhysicalDiceRoll::kMaxDice) _dice_count = c;
}

void PlayerRollDiceCtrl::OnDiceRolled(int num) {
    PM.Steps_to_go(num);
    OnDiceRolledEvent.Invoke(num);
}

}  // namespace vb
