/*
 * Steps a single-die roll to its end, sampling poses at the frame rate and noting the time of each
 * contact.
 */
#include "platform/dice/ThrowRecorder.h"

#include "platform/dice/PhysicalDiceRoll.h"

namespace vb {

std::optional<RecordedThrow> ThrowRecorder::Record(Random& random) {
    // 120 steps a second over 30 frames gives 4; adding 0.5 rounds, so floating-point error cannot
    // truncate it to 3.
    constexpr int kStepsPerFrame = int(1 / (DiceWorld::kStep * kRate) + 0.5);
    PhysicalDiceRoll roll(1, random);
    std::vector<float> hits;
    roll.OnContact.Add([&](int, std::string_view) { hits.push_back(float(roll.World().Time())); });
    const Die& die = *roll.World().Dice()[0];
    std::vector<DicePose> frames{die.Pose()};
    // Runs on to the next whole frame after the rest; the die lies still meanwhile.
    for (int step = 1; !roll.Finished() || (step - 1) % kStepsPerFrame != 0; ++step) {
        if (roll.World().Time() >= PhysicalDiceRoll::kMaxSeconds) return std::nullopt;
        roll.World().StepFixed();
        // A die stopping at step 101 is followed to step 104, which gives frame 26.
        if (step % kStepsPerFrame == 0) frames.push_back(die.Pose());
    }
    return RecordedThrow(die.Value(), kRate, std::move(frames), std::move(hits));
}

}  // namespace vb
