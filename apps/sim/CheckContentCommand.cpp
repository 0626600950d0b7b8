/*
 * Loads a content folder, looks for audio clips the resources lack, and prints either the problems
 * or a line of totals. RunCheckContent gathers both kinds of problem before it decides, so one run
 * shows them all. It answers 0 when nothing is wrong, 1 when there are problems and 2 for a bad
 * command line.
 */
#include <cstddef>
#include <cstdio>

#include <fmt/format.h>

#include "apps/sim/SimCommands.h"
#include "game/audio/AudioClips.h"
#include "game/data/ContentLoader.h"
#include "platform/resources/Resources.h"

namespace vb {

namespace {

constexpr std::string_view kUsage = "usage: votebank-sim check-content [DIR]\n";

std::size_t DestinyEventCount(const GameData& data) {
    std::size_t count = 0;
    for (const StageData& stage : data._stage_datas)
        count += stage._destiny_events.size();
    return count;
}

}  // namespace

int RunCheckContent(const SimArgs& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print(
            "{}Checks the game file and every stage file it names, and that the packaged\n"
            "assets hold every music and effect clip the game can ask for.\n",
            kUsage);
        return 0;
    }
    // An argument with a leading dash is taken for a mistyped option, so a folder with such a name
    // has to be written as ./-name.
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("-"))) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::string dir = args.empty() ? ContentLoader::DefaultDirectory() : args[0];
    const ContentLoadResult result = ContentLoader::LoadDirectory(dir);
    const Resources resources;
    const std::vector<AudioClips::Clip> missing = AudioClips::Missing(resources);
    // The data pointer is read only below this block, once the load is known to have succeeded.
    if (!result.ok() || !missing.empty()) {
        for (const ContentError& error : result.errors)
            fmt::print(stderr, "{}\n", error.Text());
        for (const AudioClips::Clip& clip : missing)
            fmt::print(stderr, "no audio clip \"{}\" (played by {})\n", clip.path, clip.asked_by);
        const std::size_t errors = result.errors.size() + missing.size();
        fmt::print(stderr, "content check failed: {} error{}\n", errors, errors == 1 ? "" : "s");
        return 1;
    }
    const GameData& data = *result.data;
    fmt::print(
        "content OK: {} stages, {} main story chapters, {} starting skills, {} abilities, {} "
        "destiny events, {} audio clips ({})\n",
        data.GetStageCount(), data.GetMainStoryCount(), data._starting_skills.size(),
        data._abilities.size(), DestinyEventCount(data), AudioClips::Wanted(resources).size(), dir);
    return 0;
}

}  // namespace vb
