#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/OpponentChoices.h"
#include "game/harness/LookaheadBudget.h"
#include "game/harness/StageSummary.h"
#include "platform/dice/DiceRolls.h"

namespace vb {

class FileSystem;
class Game;
class HardSide;
class Lookahead;
class GameData;
class RandomUserInput;
class ReplayedChoices;
class SessionInvariants;
class StageScene;
namespace ui {
class TemplateCache;
}

// One stage played headless from start (or from its session files) to voting day or to a
// given day: the game, the stage scene, the user's side played by the opponent's rules or by
// random taps, and the figures of the result. Each run owns all of its state, so several
// may play at once on different threads.
//
// Every turn start reseeds the game's draws from the seed, the day and the candidate, so
// a stage resumed from its files plays on exactly as an uninterrupted one.
class StageRun {
  public:
    // Hard: the autopilot looking ahead, as the hard opponent does.
    enum class User { Autopilot, Random, Hard };
    enum class Outcome { Voted, Stopped, Stalled };

    struct Options {
        int stage = 0;
        std::uint64_t seed = 0;
        User user = User::Autopilot;
        DiceMode dice = DiceMode::Fast;
        // Scripted die values thrown first, then fast dice.
        std::vector<int> dice_values{};
        // Stop at the turn start once this many days have passed; -1 plays to voting day.
        int days = -1;
        // Continue from the session files instead of starting anew.
        bool resume = false;
        // Starting skills chosen for a new stage, by their index in the game's list.
        std::vector<int> starting_skills{};
        // Virtual seconds after which the stage counts as stalled.
        double max_seconds = 200000;
        // The opponent at the "困難" level, and how far its look-ahead (or the hard user's) goes.
        bool hard_opponent = false;
        LookaheadBudget lookahead{};
        // A look-ahead's own game: side makes these choices first, then plays by its rules,
        // and from its last one on every draw comes from fresh_seed.
        struct Replay {
            int side = -1;
            std::vector<OpponentChoices::Made> choices{};
            std::uint64_t fresh_seed = 0;
        };
        Replay replay{};
        // Templates shared with the other runs of a batch; none reads its own.
        std::shared_ptr<ui::TemplateCache> templates{};
    };

    // content's data folder holds the save files; files none means the machine's own.
    StageRun(std::shared_ptr<const GameData> content, Options options, FileSystem* files);
    ~StageRun();
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    // Builds the game and the scene; false with the reason when the stage cannot be played
    // (no such stage, a bad board, nothing saved to resume).
    bool Prepare(std::string& error);
    // Plays it; a voted stage is ended and its files deleted, a stopped one leaves them.
    Outcome Play();

    const StageSummary& Summary() const { return summary_; }
    // The run's last save did not reach the disk (the one before it is kept).
    bool SaveFailed() const;
    std::vector<std::string> Violations() const;
    // A look-ahead's own game was asked another question than the one it replays.
    bool ReplayDiverged() const;
    // The look-ahead of a hard side, none for a side by its rules.
    const Lookahead* lookahead(int side) const;
    Game& game() { return *game_; }
    StageScene& scene() { return *scene_; }

  private:
    void Attach();
    void LookAhead(int side);
    void Replay();
    void OnTurnStart(int who);
    void SkipOpponentsTurn();
    void Reseed(int next);
    void ReadStoryAtOnce();
    // Which sides hold a stronghold now, noted in the summary.
    std::array<bool, 2> NoteStrongholds();
    void Collect();

    std::shared_ptr<const GameData> content_;
    Options options_;
    FileSystem* files_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<StageScene> scene_;
    std::unique_ptr<RandomUserInput> randomUser_;
    std::unique_ptr<SessionInvariants> invariants_;
    std::array<std::unique_ptr<HardSide>, 2> hard_;
    std::unique_ptr<ReplayedChoices> replay_;
    StageSummary summary_;
    int start_countdown_ = -1;  // at this run's first turn start
    int stage_countdown_ = -1;  // at the stage's first day
    bool stop_ = false;
    bool voted_ = false;
};

}  // namespace vb
