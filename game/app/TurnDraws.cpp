#include "game/app/TurnDraws.h"

#include "game/app/Game.h"
#include "game/app/StageScene.h"

namespace vb {

namespace {

constexpr std::uint64_t kDiceStream = 6;

// SplitMix64's finaliser: turns the seed, day and candidate into unrelated streams.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

TurnDraws::TurnDraws(Game& game, StageScene& scene, std::uint64_t seed) {
    StageManager& sm = scene.stageManager();
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([&game, &scene, seed] {
        Reseed(game, scene, seed, scene.stageSession().Data()._whose_turn, true);
    });
    // Raised before whose turn flips: the next turn is the other candidate's.
    ended_ = sm.EndPlayersTurnEvent.Subscribe(
        [&game, &scene, seed](int who) { Reseed(game, scene, seed, 1 - who, true); });
}

std::uint64_t TurnDraws::Reseed(Game& game, StageScene& scene, std::uint64_t seed, int next,
                                bool dice) {
    const auto& data = scene.stageSession().Data();
    const std::uint64_t key =
        Mix(seed ^ Mix(static_cast<std::uint64_t>(data._current_countdown) * 2 +
                       static_cast<std::uint64_t>(next)));
    game.random() = Random(Mix(key + 1));
    if (dice) scene.diceRandom() = Random(Mix(key + 2), kDiceStream);
    return Mix(key + 3);
}

}  // namespace vb
