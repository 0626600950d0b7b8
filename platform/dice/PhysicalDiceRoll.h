#pragma once

#include <string_view>
#include <vector>

#include "platform/dice/DiceWorld.h"

namespace vb {

// One physical throw of one to three dice in a tray of its own: every die is dropped
// side by side, and the roll is finished once each has reported its face.
class PhysicalDiceRoll {
  public:
    static constexpr int kMaxDice = 3;
    // RunToEnd gives up after this much virtual time.
    static constexpr double kMaxSeconds = 60;

    // dice_count outside 1 to 3 is logged and treated as 1.
    PhysicalDiceRoll(int dice_count, Random& random);

    // Advances the throw; the dice start on the first step.
    void Step(double dt) { world_.Step(dt); }
    // Steps until the throw is finished or kMaxSeconds have passed; false for the latter.
    bool RunToEnd();

    bool Finished() const { return stopped_ == int(world_.Dice().size()); }
    int DiceCount() const { return int(world_.Dice().size()); }
    // Each die's face, 0 while it rolls.
    std::vector<int> Values() const;
    int Sum() const;
    DiceWorld& World() { return world_; }
    const DiceWorld& World() const { return world_; }

    // A die has come to rest showing value.
    Event<int, int> OnDieStopped;
    // A die has started touching a body with the given tag (the game plays "Dice2").
    Event<int, std::string_view> OnContact;

  private:
    DiceWorld world_;
    int stopped_ = 0;
};

}  // namespace vb
