/*
 * Runs one dice throw at a time and hands its sum to a single receiver. An accepted roll passes
 * BeginRoll, which takes the rolling_ flag and resets the counters. Drawn and physical dice then
 * report through OnDiceStopped, while scripted throws fix the sum up front and wait for the last
 * animation. Both ways end in CallOnDiceRolled after the result delay.
 */
#include "game/stage/RollDiceCtrl.h"

#include <algorithm>
#include <numeric>

#include "platform/log/Log.h"

namespace vb {

thread_local RollDiceCtrl* RollDiceCtrl::self_ = nullptr;

RollDiceCtrl* RollDiceCtrl::self() {
    return self_;
}

namespace {

bool IsFace(int value) {
    return value >= 1 && value <= 6;
}

}  // namespace

RollDiceCtrl::RollDiceCtrl(Scheduler& scheduler, Random& random, const Resources& resources,
                           DiceMode mode)
    : scheduler_(scheduler),
      random_(random),
      resources_(resources),
      mode_(mode),
      handles_(scheduler) {
    self_ = this;
}

RollDiceCtrl::~RollDiceCtrl() {
    // A newer instance may have taken self_ over, so an older one clears the pointer only while it
    // is still its own.
    if (self_ == this) self_ = nullptr;
}

// --- receiver ---------------------------------------------------------------------------

RollDiceCtrl::ReceiverToken RollDiceCtrl::SubscribeOnDiceRolled(std::function<void(int)> receiver) {
    _onDiceRolled = std::move(receiver);
    // Token 0 stands for no receiver, so registering an empty function leaves HasReceiver false.
    // If one receiver gets 1 and the next gets 2, unsubscribing with 1 changes nothing.
    receiver_token_ = _onDiceRolled ? next_token_++ : 0;
    return receiver_token_;
}

void RollDiceCtrl::UnsubscribeOnDiceRolled(ReceiverToken token) {
    if (token == 0 || token != receiver_token_) return;
    _onDiceRolled = nullptr;
    receiver_token_ = 0;
}

// --- rolls ------------------------------------------------------------------------------

bool RollDiceCtrl::BeginRoll(int dice_count) {
    if (rolling_) {
        Log::Warning("A roll is already on its way; the new one is dropped");
        return false;
    }
    if (dice_count < 1 || dice_count > PhysicalDiceRoll::kMaxDice) {
        Log::Errorf("Dice count {0} out of range", dice_count);
        return false;
    }
    rolling_ = true;
    result = 0;
    _dice_count = dice_count;
    _current_dice_count = 0;
    return true;
}

void RollDiceCtrl::RollDice(int dice_count) {
    if (!BeginRoll(dice_count)) return;
    // The values are drawn within this call, but the sum still goes through the delayed callback,
    // so rolling_ stays set after the return.
    if (mode_ == DiceMode::Fast) {
        for (int i = 0; i < dice_count; ++i)
            OnDiceStopped(DiceRolls::FastValue(random_));
        return;
    }
    DropPhysicalDice();
}

void RollDiceCtrl::RollDice() {
    if (HasReceiver()) RollDice(1);
}

void RollDiceCtrl::DropPhysicalDice() {
    tray_ = std::make_unique<PhysicalDiceRoll>(_dice_count, random_);
    for (const auto& die : tray_->World().Dice()) {
        auto& roller = diceObjs.emplace_back(std::make_unique<DiceRoller>(*die));
        roller->OnDiceStoppedRollingEvent.Add([this](int value) { OnDiceStopped(value); });
    }
    driver_ = std::make_unique<DiceScheduleDriver>(scheduler_, tray_->World());
}

// The multi-dice counter.
void RollDiceCtrl::OnDiceStopped(int value) {
    OnDieStoppedEvent.Invoke(value);
    result += value;
    if (++_current_dice_count == _dice_count) {
        handles_.After(kResultDelay, [this] { CallOnDiceRolled(); });
    }
}

void RollDiceCtrl::RollDice_ControlledNum(int dice_num) {
    if (!IsFace(dice_num) || !BeginRoll(1)) return;
    PlayScripted({dice_num}, true);
}

void RollDiceCtrl::RollDice_ControlledNum(const std::vector<int>& dice_num, int dice_count) {
    // Checked before BeginRoll, so a bad list never takes the rolling flag. An empty list with a
    // count of 0 passes here and is refused there.
    if (static_cast<int>(dice_num.size()) != dice_count ||
        !std::all_of(dice_num.begin(), dice_num.end(), IsFace)) {
        Log::Errorf("A scripted roll of {0} dice needs one value from 1 to 6 per die", dice_count);
        return;
    }
    if (!BeginRoll(dice_count)) return;
    PlayScripted(dice_num, false);
}

void RollDiceCtrl::PlayScripted(const std::vector<int>& values, bool one_die) {
    if (!clips_) clips_ = std::make_unique<RecordedThrowLibrary>(resources_);
    // Set after BeginRoll has zeroed it, so Result() already holds the final sum while the clips
    // play. OnDiceStopped takes no part, and OnDieStoppedEvent is not raised.
    result = std::accumulate(values.begin(), values.end(), 0);
    std::vector<std::vector<int>> used(7);
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const RecordedThrow* clip = ChooseClip(values[i], one_die, used);
        // Centres the row on zero: three dice stand at -1.6, 0 and 1.6, two at -0.8 and 0.8.
        const float offset = (i - (count - 1) / 2.0f) * kScriptedSpacing;
        auto& roller =
            diceObjs.emplace_back(std::make_unique<DiceRoller>(scheduler_, clip, offset));
        if (i == count - 1) {
            roller->AnimationEnd()->OnAnimationEndEvent.Add(
                [this] { handles_.After(kResultDelay, [this] { CallOnDiceRolled(); }); });
        }
    }
}

// One die plays any throw of its face. Several dice move on from a drawn throw to the next
// one not yet played by a die of the same value, so equal values look different. With
// fewer throws than such dice the search stops after one round and a throw plays twice.
const RecordedThrow* RollDiceCtrl::ChooseClip(int value, bool one_die,
                                              std::vector<std::vector<int>>& used) {
    const auto& clips = clips_->ForFace(value);
    const int n = static_cast<int>(clips.size());
    if (n == 0) return nullptr;
    int c = random_.Range(0, n);
    if (one_die) return &clips[c];
    auto& taken = used[value];
    auto is_taken = [&taken](int clip) {
        return std::find(taken.begin(), taken.end(), clip) != taken.end();
    };
    int moves = 0;
    // With three clips, clip 1 taken and a draw of 0, this tries 1 and settles on 2. With two
    // clips, both taken, moves reaches 2 and the loop ends on a taken one.
    do {
        c = (c + 1) % n;
    } while (is_taken(c) && ++moves < n);
    if (is_taken(c)) {
        Log::Warningf("Every recorded throw of {0} is in use; throw {1} plays twice", value, c);
    }
    taken.push_back(c);
    return &clips[c];
}

void RollDiceCtrl::CallOnDiceRolled() {
    rolling_ = false;
    // The receiver may start the next roll: only this roll's dice go afterwards.
    auto tray = std::move(tray_);
    auto driver = std::move(driver_);
    // Locals are destroyed in reverse order, so the rollers go before the driver and the tray they
    // were built on.
    auto dice = std::move(diceObjs);
    diceObjs.clear();
    // Called through a copy, as the receiver may unsubscribe or replace itself while it runs.
    if (auto receiver = _onDiceRolled) receiver(result);
}

}  // namespace vb
