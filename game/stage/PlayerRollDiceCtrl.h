#pragma once

#include <vector>

#include "game/stage/RollDiceCtrl.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class PlayerSessionDataManager;

// One candidate's side of rolling: how many dice it throws, and turning the sum into its
// steps to go. While enabled (from turn start until the roll has been turned into steps)
// it is the stage dice's one receiver and, for the user, listens to the roll button.
class PlayerRollDiceCtrl {
  public:
    PlayerRollDiceCtrl(PlayerSessionDataManager& pm, RollDiceCtrl& dice);
    ~PlayerRollDiceCtrl();
    PlayerRollDiceCtrl(const PlayerRollDiceCtrl&) = delete;
    PlayerRollDiceCtrl& operator=(const PlayerRollDiceCtrl&) = delete;

    PlayerSessionDataManager& PM;

    // The user's roll button (the stage controls' roll event); none for the opponent, whose
    // turn script calls RollDice itself.
    void SetRollButton(Event<>* onRollDiceBtnClicked) { userUI_ = onRollDiceBtnClicked; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // Throws the candidate's dice.
    void RollDice();
    // A scripted roll of one die showing dice_num (1 to 6; others are ignored).
    void RollDice_ControlledNum(int dice_num);
    // A scripted roll of dice_count dice showing the values of dice_num.
    void RollDice_ControlledNum(const std::vector<int>& dice_num, int dice_count);
    // 1, 2 or 3 dice from now on; other values are ignored.
    void SetDiceCount(int c);
    int DiceCount() const { return _dice_count; }

    // Raised with the sum once it is the candidate's steps to go. Cleared when disabled.
    Event<int> OnDiceRolledEvent;

  private:
    void OnDiceRolled(int num);

    RollDiceCtrl& dice_;
    Event<>* userUI_ = nullptr;
    int _dice_count = 1;
    bool enabled_ = false;
    RollDiceCtrl::ReceiverToken receiver_ = 0;
    Subscription rollButton_;
};

}  // namespace vb
