#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/OpponentChoices.h"
#include "game/harness/LookaheadBudget.h"
#include "game/harness/StageRun.h"
#include "platform/files/MemoryFileSystem.h"

namespace vb {

class FileSystem;
class GameData;

// The "困難" level of a side: every choice its rules would make is tried by playing the
// stage on to voting day for each option, many times, both sides by the rules. Each game
// starts from a copy of the files saved at this turn's start, replays the turn's choices so
// far with the turn's own draws (all of them already seen), takes the option and from there
// on throws fresh dice of its own, never the ones the game will use. The option with the
// best final margin and chance of winning is taken; every option meets the same fresh
// seeds, so they are compared on the same luck.
class Lookahead : public OpponentChoices {
  public:
    // run is the stage as it is played (its stage, seed and templates are used).
    Lookahead(std::shared_ptr<const GameData> content, StageRun::Options run, int side,
              LookaheadBudget budget);

    // The side's turn begins: its state is taken from the files just saved in files.
    void TurnStarts(FileSystem& files, int countdown);
    int Choose(Decision decision, int options, int normal) override;
    // A die of this turn settled on value: the turn's replays throw it again.
    void DieSeen(int value) { seen_dice_.push_back(value); }

    // The value of one game for the side: 1 for a win, plus its final margin in 200 votes.
    static double Value(const StageSummary& summary, int side);
    // Rollouts so far whose replay of the turn was asked another question than the game was.
    int Diverged() const { return diverged_; }
    // The rollouts of each option the last choice counted.
    int Counted() const { return counted_; }

  private:
    double Rollout(const std::vector<Made>& choices, std::uint64_t fresh);
    // The total value of each option over the rollouts every option finished.
    std::vector<double> Play(Decision decision, int options, int normal);

    std::shared_ptr<const GameData> content_;
    StageRun::Options run_;
    int side_;
    LookaheadBudget budget_;
    MemoryFileSystem turn_start_;
    int countdown_ = 0;
    std::vector<Made> made_;  // this turn's choices so far
    std::vector<int> seen_dice_;
    std::atomic<int> diverged_{0};
    int counted_ = 0;
};

}  // namespace vb
