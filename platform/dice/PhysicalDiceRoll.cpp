/*
 * Builds one throw by adding evenly spaced dice to the tray, starting each and passing its events
 * on with the die's index. Finishing is judged by counting stop events, while values and sums are
 * read from the dice themselves.
 */
#include "platform/dice/PhysicalDiceRoll.h"

#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr float kSpacing = 1.6f;

int CheckedCount(int dice_count) {
    if (dice_count >= 1 && dice_count <= PhysicalDiceRoll::kMaxDice) return dice_count;
    Log::Errorf("Dice count {0} out of range", dice_count);
    return 1;
}

}  // namespace

PhysicalDiceRoll::PhysicalDiceRoll(int dice_count, Random& random) {
    const int count = CheckedCount(dice_count);
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: three dice stand at -1.6, 0 and 1.6, two at -0.8 and 0.8.
        const float position[3] = {(i - (count - 1) / 2.0f) * kSpacing, DiceWorld::kDropHeight, 0};
        Die& die = world_.AddDie(position, random);
        // The count rises before the event goes out, so a listener hearing the last die already
        // finds Finished() true.
        die.OnStopped.Add([this, i](int value) {
            ++stopped_;
            OnDieStopped.Invoke(i, value);
        });
        die.OnContact.Add([this, i](std::string_view tag) { OnContact.Invoke(i, tag); });
        die.Start();
    }
}

bool PhysicalDiceRoll::RunToEnd() {
    while (!Finished() && world_.Time() < kMaxSeconds)
        world_.StepFixed();
    return Finished();
}

std::vector<int> PhysicalDiceRoll::Values() const {
    std::vector<int> values;
    for (const auto& die : world_.Dice())
        values.push_back(die->Value());
    return values;
}

int PhysicalDiceRoll::Sum() const {
    int sum = 0;
    for (const auto& die : world_.Dice())
        sum += die->Value();
    return sum;
}

}  // namespace vb
