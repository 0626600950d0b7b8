#pragma once

#include <memory>

#include "game/harness/Lookahead.h"
#include "platform/events/Subscription.h"

namespace vb {

class Game;
class GameData;
class OpponentChoices;
class StageScene;

// A side at the "困難" level in a stage being played: a look-ahead makes its choices, started
// at each of its turns from the files the turn start saved, and told every die thrown since
// (only what anyone at the table has seen).
class HardSide {
  public:
    // run names the stage, the seed its turns are reseeded from and the shared templates.
    HardSide(Game& game, StageScene& scene, std::shared_ptr<const GameData> content,
             StageRun::Options run, int side, LookaheadBudget budget);
    // The side's choices go back to its rules.
    ~HardSide();
    HardSide(const HardSide&) = delete;
    HardSide& operator=(const HardSide&) = delete;

    const Lookahead& lookahead() const { return lookahead_; }

    // Who makes side's choices (none: its rules), the opponent's or the user's autopilot.
    static void SetChoices(StageScene& scene, int side, OpponentChoices* choices);

  private:
    StageScene& scene_;
    int side_;
    Lookahead lookahead_;
    Subscription turn_;
    Subscription die_;
};

}  // namespace vb
