/*
 * Picks an option by playing the rest of the stage many times for each one on worker threads.
 * TurnStarts takes the snapshot that each rollout copies, so it must precede the first Choose of a
 * turn. Choose has Play share out the games and add up their values, then appends its pick to
 * made_, which the rollouts of later choices replay.
 */
#include "game/harness/Lookahead.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "game/data/GameData.h"

namespace vb {

namespace {

// The SplitMix64 step: keys that differ by only one, as those of neighbouring rollouts do, come
// out as unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A win is worth this much margin: the margin tells options apart far sooner than the wins
// of a few games do, the win keeps a close victory above a close defeat.
constexpr double kVotesPerWin = 200;

}  // namespace

Lookahead::Lookahead(std::shared_ptr<const GameData> content, StageRun::Options run, int side,
                     LookaheadBudget budget)
    : content_(std::move(content)), run_(std::move(run)), side_(side), budget_(std::move(budget)) {}

void Lookahead::TurnStarts(FileSystem& files, int countdown) {
    turn_start_ = MemoryFileSystem();
    const std::string& folder = content_->_data_folder;
    turn_start_.CreateDirectories(folder);
    for (const std::string& name : files.List(folder)) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        if (auto text = files.ReadFile(path)) turn_start_.WriteFile(path, *text);
    }
    countdown_ = countdown;
    made_.clear();
    seen_dice_.clear();
}

// Starts from the rules' own choice and moves only to a strictly greater total, so a tie, or no
// counted rollout at all (totals all 0), keeps normal. normal must lie within 0 to options - 1.
// The choice is recorded even when no game was played, since replays need the turn's earlier
// answers in order.
int Lookahead::Choose(Decision decision, int options, int normal) {
    int choice = normal;
    if (options > 1 && budget_.rollouts > 0) {
        const std::vector<double> totals = Play(decision, options, normal);
        for (int k = 0; k < static_cast<int>(totals.size()); ++k)
            if (totals[static_cast<std::size_t>(k)] > totals[static_cast<std::size_t>(choice)])
                choice = k;
    }
    made_.push_back({decision, options, normal, choice});
    return choice;
}

std::vector<double> Lookahead::Play(Decision decision, int options, int normal) {
    const auto n = static_cast<std::size_t>(options);
    const std::size_t tasks = n * static_cast<std::size_t>(budget_.rollouts);
    std::vector<double> values(tasks);
    // char and not bool: vector<bool> packs neighbours into shared storage, on which threads
    // writing different entries would race.
    std::vector<char> done(tasks, 0);
    // Gives each choice of the stage its own key: countdown 10 with three choices made and side 1
    // yields 40960 + 6 + 1 = 40967. The parts stay apart below 2048 choices a turn.
    const std::uint64_t key =
        Mix(run_.seed ^ Mix(static_cast<std::uint64_t>(countdown_) * 4096 + made_.size() * 2 +
                            static_cast<std::uint64_t>(side_)));
    const double start = budget_.wall ? budget_.wall() : 0;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // Task t plays option t % n in rollout t / n: with 3 options, task 7 is option 1 of
        // rollout 2 and shares its seed with tasks 6 and 8. The clock is read only before a game,
        // so a started one runs to its end.
        for (std::size_t t = next++; t < tasks; t = next++) {
            if (budget_.wall && budget_.wall() - start > budget_.seconds) return;
            std::vector<Made> choices = made_;
            choices.push_back({decision, options, normal, static_cast<int>(t % n)});
            values[t] = Rollout(choices, Mix(key + t / n));
            done[t] = 1;
        }
    };
    {
        // Never on this thread: a game's screens are known to its thread, and this one's
        // must stay the game being played.
        std::vector<std::jthread> threads;
        // The threads join when this block closes, so the results are complete before they are
        // added up below.
        for (int j = 0; j < std::max(1, budget_.threads); ++j)
            threads.emplace_back(worker);
    }
    // Only rollouts that every option finished count, so all options meet the same luck.
    std::vector<double> totals(n, 0);
    counted_ = 0;
    // If time runs out after tasks 0 to 7 with 3 options, rollouts 0 and 1 count and the two games
    // of rollout 2 are dropped.
    for (std::size_t r = 0; r * n < tasks; ++r) {
        const auto first = done.begin() + static_cast<std::ptrdiff_t>(r * n);
        if (!std::all_of(first, first + static_cast<std::ptrdiff_t>(n), [](char d) { return d; }))
            continue;
        ++counted_;
        for (std::size_t k = 0; k < n; ++k)
            totals[k] += values[r * n + k];
    }
    return totals;
}

double Lookahead::Rollout(const std::vector<Made>& choices, std::uint64_t fresh) {
    MemoryFileSystem files = turn_start_;
    StageRun::Options o;
    o.stage = run_.stage;
    o.seed = run_.seed;
    o.resume = true;
    o.templates = run_.templates;
    o.dice_values = seen_dice_;
    o.replay = {side_, choices, fresh};
    StageRun run(content_, o, &files);
    std::string error;
    if (!run.Prepare(error)) return 0;
    run.Play();
    if (run.ReplayDiverged()) ++diverged_;
    return Value(run.Summary(), side_);
}

// A win by 50 gives 1 + 50 / 200 = 1.25, a defeat by 50 gives -0.25.
double Lookahead::Value(const StageSummary& summary, int side) {
    if (!summary.voted) return 0;
    const auto& sides = summary.sides;
    const double margin = sides[static_cast<std::size_t>(side)].popularity -
                          sides[static_cast<std::size_t>(1 - side)].popularity;
    return (summary.winner == side ? 1 : 0) + margin / kVotesPerWin;
}

}  // namespace vb
