/*
 * Plays many seeded stages at once and gathers one result per game. Workers take indices from a
 * shared atomic counter, and the index fixes both a game's seed and its slot in the results, so
 * neither depends on which thread played it. Games share the content and the parsed templates,
 * while each has its own run and in-memory files.
 */
#include "game/harness/StageBatch.h"

#include <atomic>
#include <thread>

#include "platform/files/MemoryFileSystem.h"
#include "platform/ui/TemplateCache.h"

namespace vb {

std::vector<StageBatch::Result> StageBatch::Play(const std::shared_ptr<const GameData>& content,
                                                 const StageRun::Options& options,
                                                 std::size_t games, int jobs) {
    std::vector<Result> results(games);
    std::atomic<std::size_t> next{0};
    // Every game of the batch reads the same templates: they are parsed once.
    auto templates = options.templates ? options.templates : std::make_shared<ui::TemplateCache>();
    auto worker = [&] {
        // Past the last index the counter only ends the workers; with zero games nothing is
        // played.
        for (std::size_t i = next++; i < results.size(); i = next++) {
            StageRun::Options one = options;
            // With a base seed of 100, index 3 plays seed 103.
            one.seed = options.seed + i;
            one.templates = templates;
            results[i] = PlayOne(content, one);
        }
    };
    std::vector<std::jthread> threads;
    // Counting starts at 1 because the calling thread works too: 4 jobs start three threads, 1 or
    // fewer none.
    for (int j = 1; j < jobs; ++j)
        threads.emplace_back(worker);
    worker();
    return results;
}

StageBatch::Result StageBatch::PlayOne(const std::shared_ptr<const GameData>& content,
                                       StageRun::Options options) {
    MemoryFileSystem files;
    StageRun run(content, options, &files);
    Result result;
    std::string error;
    if (!run.Prepare(error)) {
        // Without these two a failed game could not be told from the others; ended stays false.
        result.summary.stage = options.stage;
        result.summary.seed = options.seed;
        result.violations.push_back(error);
        return result;
    }
    result.ended = run.Play() == StageRun::Outcome::Voted;
    result.summary = run.Summary();
    result.violations = run.Violations();
    return result;
}

}  // namespace vb
