#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/stage/DiceRoller.h"
#include "platform/clock/HandleGroup.h"
#include "platform/dice/DiceRolls.h"
#include "platform/dice/DiceScheduleDriver.h"
#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/dice/RecordedThrowLibrary.h"
#include "platform/events/Event.h"
#include "platform/random/Random.h"

namespace vb {

class Resources;

// Throws the dice of the stage for whoever asks, and hands the sum to the one receiver
// 0.7 s after the last die has settled. A physical roll drops real dice in the tray; the
// fast mode (mass simulation) only draws the values; a scripted roll plays recorded
// throws that end on the values asked for. One roll is in flight at a time.
class RollDiceCtrl {
  public:
    using ReceiverToken = std::uint64_t;
    static constexpr double kResultDelay = 0.7;
    // How far apart scripted dice are drawn, as the physical ones are dropped.
    static constexpr float kScriptedSpacing = 1.6f;

    RollDiceCtrl(Scheduler& scheduler, Random& random, const Resources& resources,
                 DiceMode mode = DiceMode::Physical);
    ~RollDiceCtrl();
    RollDiceCtrl(const RollDiceCtrl&) = delete;
    RollDiceCtrl& operator=(const RollDiceCtrl&) = delete;

    // The live instance of this thread.
    static RollDiceCtrl* self();

    DiceMode Mode() const { return mode_; }
    void SetMode(DiceMode mode) { mode_ = mode; }

    // Rolls dice_count dice (1 to 3) and reports their sum.
    void RollDice(int dice_count);
    // Rolls one die and reports its value; only when a receiver is registered.
    void RollDice();
    // One die showing dice_num (1 to 6; other values are ignored).
    void RollDice_ControlledNum(int dice_num);
    // dice_count dice showing the values of dice_num, one value per die (1 to 6 each).
    void RollDice_ControlledNum(const std::vector<int>& dice_num, int dice_count);

    // OnDiceRolledEvent has one receiver, the last one registered. Unsubscribing with an
    // older token leaves the newer receiver in place.
    ReceiverToken SubscribeOnDiceRolled(std::function<void(int)> receiver);
    void UnsubscribeOnDiceRolled(ReceiverToken token);
    bool HasReceiver() const { return receiver_token_ != 0; }

    // A roll is in flight: from its start until the sum has been handed over.
    bool Rolling() const { return rolling_; }
    // The dice of the roll in flight, for drawing.
    const std::vector<std::unique_ptr<DiceRoller>>& DiceObjs() const { return diceObjs; }
    int Result() const { return result; }
    // Each die's value as it settles.
    Event<int> OnDieStoppedEvent;

  private:
    bool BeginRoll(int dice_count);
    void DropPhysicalDice();
    void OnDiceStopped(int value);
    void PlayScripted(const std::vector<int>& values, bool one_die);
    const RecordedThrow* ChooseClip(int value, bool one_die, std::vector<std::vector<int>>& used);
    void CallOnDiceRolled();

    Scheduler& scheduler_;
    Random& random_;
    const Resources& resources_;
    DiceMode mode_;
    HandleGroup handles_;
    std::unique_ptr<RecordedThrowLibrary> clips_;  // read at the first scripted roll
    std::unique_ptr<PhysicalDiceRoll> tray_;
    std::unique_ptr<DiceScheduleDriver> driver_;
    std::vector<std::unique_ptr<DiceRoller>> diceObjs;
    int result = 0;
    int _dice_count = 0;
    int _current_dice_count = 0;
    bool rolling_ = false;
    std::function<void(int)> _onDiceRolled;
    ReceiverToken receiver_token_ = 0;
    ReceiverToken next_token_ = 1;

    static thread_local RollDiceCtrl* self_;
};

}  // namespace vb
