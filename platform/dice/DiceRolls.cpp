/*
 * Gives dice faces in one call, either by running a physical throw to its end or by drawing each
 * face from the random generator.
 */
#include "platform/dice/DiceRolls.h"

#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/log/Log.h"

namespace vb {

std::vector<int> DiceRolls::Roll(DiceMode mode, int dice_count, Random& random) {
    if (mode == DiceMode::Physical) {
        PhysicalDiceRoll roll(dice_count, random);
        if (!roll.RunToEnd()) Log::Error("Dice did not come to rest");
        std::vector<int> values = roll.Values();
        // A die still rolling when time ran out is read by a draw instead.
        for (int& v : values) {
            // A value of 0 marks a die without a readable face; the others keep their thrown
            // result.
            if (v == 0) v = FastValue(random);
        }
        return values;
    }
    // Only the drawn mode checks the count here; the physical one hands it to PhysicalDiceRoll
    // unchanged.
    if (dice_count < 1 || dice_count > PhysicalDiceRoll::kMaxDice) {
        Log::Errorf("Dice count {0} out of range", dice_count);
        dice_count = 1;
    }
    std::vector<int> values;
    for (int i = 0; i < dice_count; ++i)
        values.push_back(FastValue(random));
    return values;
}

}  // namespace vb
