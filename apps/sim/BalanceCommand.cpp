/*
 * Plays one stage many times with consecutive seeds and prints win rates and averages over the
 * games. RunBalance reads the options, loads the content, checks the stage number against it and
 * passes a StageRun::Options to StageBatch::Play, whose results Report adds up. The exit code is 0
 * when the games all ended and kept the rules, 1 when one did not or the content failed to load,
 * and 2 for a bad command line or an unknown stage.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "apps/sim/SimOptions.h"
#include "game/data/GameData.h"
#include "game/harness/StageBatch.h"

namespace vb {

namespace {

constexpr std::string_view kUsage =
    "usage: votebank-sim balance --stage N --games K [--seed S] [--jobs J] [--content DIR]\n"
    "                            [--user autopilot|random|hard] [--opponent normal|hard]\n"
    "                            [--rollouts R] [--threads T] [--dice fast|physical]\n";

constexpr std::string_view kHelp =
    "Plays K stages with the seeds S, S+1, ... (fast dice unless told otherwise), J at a time\n"
    "on separate threads, each game with its own state and in-memory save files, and reports\n"
    "each side's win rate with its 95% interval, the average final margin, how often each\n"
    "square kind ends a move, the average days with a stronghold and the games where one\n"
    "formed, how often the leader with a third of the days left loses, games whose money or\n"
    "popularity touched its limit, and every stage that did not end or broke a rule (by\n"
    "seed). Exit code 1 when any did. A hard side (--opponent hard, --user hard) tries each\n"
    "choice by playing the stage on R times per option (default 32) on T threads (default 2)\n"
    "with no time limit, so its games depend on the seeds alone.\n";

// Indexed like StageSummary::landings, so the order must follow the square kinds there. A name too
// many fails to compile, but a kind added without a name prints as an empty word.
constexpr std::array<std::string_view, StageSummary::kSquareKinds> kKindNames{
    "electoral", "core", "headquarters", "destiny", "supervisor", "dragon valley"};

// A stage or games value of -1 means not given; Number refuses negative text for both, so no
// argument can produce it. The look-ahead gets zero seconds, which stands for the missing time
// limit that the help text promises.
struct BalanceOptions {
    int stage = -1;
    long long games = -1;
    std::uint64_t seed = 0;
    int jobs = 1;
    std::string content;
    StageRun::User user = StageRun::User::Autopilot;
    bool hard_opponent = false;
    LookaheadBudget lookahead{.seconds = 0};
    DiceMode dice = DiceMode::Fast;
};

// Reads the arguments in pairs of name and value, so a lone last name is reported as lacking its
// value. The first error ends the loop and the half-filled options are dropped. A repeated option
// keeps its last value.
std::optional<BalanceOptions> ParseOptions(const SimArgs& args, std::string& error) {
    BalanceOptions o;
    for (std::size_t i = 0; i < args.size() && error.empty(); i += 2) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            error = fmt::format("{} needs a value", a);
            break;
        }
        const std::string& v = args[i + 1];
        std::vector<int> values;
        if (a == "--content") {
            o.content = v;
        } else if (a == "--user") {
            auto user = SimOptions::User(v);
            if (user) o.user = *user;
            if (!user) error = "--user takes autopilot, random or hard";
        } else if (a == "--opponent") {
            auto hard = SimOptions::HardOpponent(v);
            if (hard) o.hard_opponent = *hard;
            if (!hard) error = "--opponent takes normal or hard";
        } else if (a == "--rollouts" || a == "--threads") {
            auto n = SimOptions::Number(v, 1, 1000);
            if (!n) error = fmt::format("{} takes a whole number from 1 to 1000, not '{}'", a, v);
            if (n && a == "--rollouts") o.lookahead.rollouts = static_cast<int>(*n);
            if (n && a == "--threads") o.lookahead.threads = static_cast<int>(*n);
        } else if (a == "--dice") {
            // Dice also accepts a list such as 3,5,1 and answers Fast for it, so the mode alone
            // cannot tell a list from the word fast. The filled values vector does, and a list is
            // refused here.
            auto dice = SimOptions::Dice(v, values);
            if (dice && values.empty()) o.dice = *dice;
            if (!dice || !values.empty()) error = "--dice takes fast or physical";
        } else if (a == "--stage" || a == "--games" || a == "--seed" || a == "--jobs") {
            // Stage and seed may be 0, while games and jobs start at 1. The seed stops at half of
            // INT64_MAX, so adding up to 10000000 games to it cannot overflow.
            auto n = SimOptions::Number(v, a == "--stage" || a == "--seed" ? 0 : 1,
                                        a == "--seed" ? INT64_MAX / 2 : 10000000);
            if (!n) error = fmt::format("{} takes a whole number, not '{}'", a, v);
            if (n && a == "--stage") o.stage = static_cast<int>(*n);
            if (n && a == "--games") o.games = *n;
            if (n && a == "--seed") o.seed = static_cast<std::uint64_t>(*n);
            if (n && a == "--jobs") o.jobs = static_cast<int>(std::min(*n, 256LL));
        } else {
            error = fmt::format("unknown option '{}'", a);
        }
    }
    if (error.empty() && (o.stage < 0 || o.games < 0)) error = "--stage and --games are required";
    return error.empty() ? std::optional(o) : std::nullopt;
}

// The 95% Wilson interval of k successes in n.
std::pair<double, double> Wilson(double k, double n) {
    // With no games the division below would give NaN. For 8 wins in 10 games p is 0.8, the centre
    // about 0.717 and the half width about 0.227, so the interval runs from 0.490 to 0.943, where
    // the plain normal interval would pass 1.
    if (n == 0) return {0, 0};
    const double z = 1.96, p = k / n, d = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / d;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d;
    return {centre - half, centre + half};
}

void PrintRate(std::string_view who, double k, double n) {
    auto [lo, hi] = Wilson(k, n);
    fmt::print("{:<9} wins {:6.1f}%  (95%: {:.1f}% to {:.1f}%)\n", who, n ? 100 * k / n : 0,
               100 * lo, 100 * hi);
}

// Two denominators are in use: win rates and the margin divide by the games that reached the vote,
// while landings and strongholds divide by all games played.
int Report(const std::vector<StageBatch::Result>& results, const BalanceOptions& o) {
    double voted = 0, user_wins = 0, margin = 0, led = 0, turned = 0, pinned = 0;
    std::array<double, StageSummary::kSquareKinds> landings{};
    std::array<double, 2> strongholds{}, held{};
    double either = 0;
    int bad = 0;
    for (const StageBatch::Result& r : results) {
        const StageSummary& s = r.summary;
        for (std::size_t k = 0; k < landings.size(); ++k)
            landings[k] += s.landings[k];
        for (std::size_t i = 0; i < 2; ++i) {
            strongholds[i] += s.sides[i].stronghold_days;
            held[i] += s.sides[i].held_stronghold;
        }
        // A game where both sides held one counts once here but in both entries of held, so the
        // two sides' shares can add up to more than this one.
        either += s.sides[0].held_stronghold || s.sides[1].held_stronghold;
        pinned += s.sides[0].pinned || s.sides[1].pinned;
        if (!r.ended || !r.violations.empty()) {
            // A game counts once however many rules it broke, and only its first violation is
            // printed, next to the seed that replays it.
            ++bad;
            fmt::print("seed {}: {}{}\n", s.seed, !r.ended ? "did not end " : "",
                       r.violations.empty() ? "" : r.violations.front());
        }
        if (!s.voted) continue;
        ++voted;
        user_wins += s.winner == 0;
        margin += s.sides[0].popularity - s.sides[1].popularity;
        // A negative value means no leader to follow, so the game stays out of both counts. With
        // 40 games led and 10 turned, the report says 25.0%.
        if (s.leader_at_two_thirds >= 0) {
            ++led;
            turned += s.leader_at_two_thirds != s.winner;
        }
    }
    const double n = static_cast<double>(results.size());
    fmt::print("stage {}: {} games (seeds {} to {}), {} ended on voting day\n", o.stage,
               results.size(), o.seed, o.seed + results.size() - 1, voted);
    PrintRate("user", user_wins, voted);
    PrintRate("opponent", voted - user_wins, voted);
    fmt::print("average final margin (user - opponent): {:.0f}\n", voted ? margin / voted : 0);
    fmt::print("leader with a third of the days left loses: {:.1f}% of {} games\n",
               led ? 100 * turned / led : 0, led);
    fmt::print("moves ended per game:");
    for (std::size_t k = 0; k < landings.size(); ++k)
        fmt::print(" {} {:.1f}{}", kKindNames[k], n ? landings[k] / n : 0,
                   k + 1 < landings.size() ? "," : "\n");
    fmt::print("average days with a stronghold: user {:.1f}, opponent {:.1f}\n",
               n ? strongholds[0] / n : 0, n ? strongholds[1] / n : 0);
    fmt::print("games with a stronghold: {:.1f}% (user {:.1f}%, opponent {:.1f}%)\n",
               n ? 100 * either / n : 0, n ? 100 * held[0] / n : 0, n ? 100 * held[1] / n : 0);
    fmt::print("games with money or popularity at its limit: {}\n", pinned);
    fmt::print("games that did not end or broke a rule: {}\n", bad);
    return bad == 0 ? 0 : 1;
}

}  // namespace

int RunBalance(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print("{}{}", kUsage, kHelp);
        return 0;
    }
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        fmt::print(stderr, "votebank-sim balance: {}\n{}", error, kUsage);
        return 2;
    }
    auto content = SimOptions::LoadContent(options->content);
    if (!content) return 1;
    // This check has to wait for the content, which holds the number of stages: with 3 stages, 0
    // to 2 pass.
    if (options->stage >= content->GetStageCount()) {
        fmt::print(stderr, "votebank-sim balance: the game has no stage {}\n", options->stage);
        return 2;
    }
    content->_data_folder = "balance";
    const BalanceOptions& o = *options;
    StageRun::Options run{.stage = o.stage,
                          .seed = o.seed,
                          .user = o.user,
                          .dice = o.dice,
                          .hard_opponent = o.hard_opponent,
                          .lookahead = o.lookahead};
    return Report(StageBatch::Play(content, run, static_cast<std::size_t>(o.games), o.jobs), o);
}

}  // namespace vb
