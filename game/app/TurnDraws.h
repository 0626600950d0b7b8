#pragma once

#include <cstdint>

#include "platform/events/Subscription.h"

namespace vb {

class Game;
class StageScene;

// Every turn start reseeds the stage's draws from the seed, the day and the candidate whose
// turn comes, so a stage resumed from its files draws as an uninterrupted one, and a game
// played on from a turn's saved start meets that turn's draws.
class TurnDraws {
  public:
    // From now on every turn start of scene reseeds its draws from seed.
    TurnDraws(Game& game, StageScene& scene, std::uint64_t seed);

    // Reseeds the game's draws (and the dice's, when dice) for the turn of next; returns the
    // turn's key, from which the caller may seed draws of its own.
    static std::uint64_t Reseed(Game& game, StageScene& scene, std::uint64_t seed, int next,
                                bool dice);

  private:
    Subscription loaded_;
    Subscription ended_;
};

}  // namespace vb
