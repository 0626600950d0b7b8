/*
 * Loads a content folder through the game's own loader and prints either what it holds or each
 * error found. The exit code is 0 for content that loads, 1 for errors and 2 for a bad command
 * line.
 */
#include <cstddef>
#include <cstdio>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/data/ContentLoader.h"

namespace vb {

namespace {

constexpr std::string_view kUsage = "usage: votebank-sim check-content [DIR]\n";

// Destiny events are kept per stage, so their total is summed over the stages.
std::size_t DestinyEventCount(const GameData& data) {
    std::size_t count = 0;
    for (const StageData& stage : data._stage_datas)
        count += stage._destiny_events.size();
    return count;
}

}  // namespace

int RunCheckContent(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print("{}Checks the game file and every stage file it names.\n", kUsage);
        return 0;
    }
    // A lone argument with a leading dash is taken as a mistyped option, not as a folder.
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("-"))) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::string dir = args.empty() ? ContentLoader::DefaultDirectory() : args[0];
    const ContentLoadResult result = ContentLoader::LoadDirectory(dir);
    if (!result.ok()) {
        for (const ContentError& error : result.errors)
            fmt::print(stderr, "{}\n", error.Text());
        fmt::print(stderr, "content check failed: {} error{}\n", result.errors.size(),
                   result.errors.size() == 1 ? "" : "s");
        return 1;
    }
    // The data is dereferenced only after the ok() check above has returned on failure.
    const GameData& data = *result.data;
    fmt::print(
        "content OK: {} stages, {} main story chapters, {} starting skills, {} abilities, {} "
        "destiny events ({})\n",
        data.GetStageCount(), data.GetMainStoryCount(), data._starting_skills.size(),
        data._abilities.size(), DestinyEventCount(data), dir);
    return 0;
}

}  // namespace vb
