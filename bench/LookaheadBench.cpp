#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/harness/Lookahead.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/ui/TemplateCache.h"

namespace vb {
namespace {

std::shared_ptr<GameData> Content() {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    if (content.ok()) content.data->_data_folder = "bench";
    return content.data;
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The hard level's choice among three options (an ability decision with two ready) at the turn
// start of every day of Stage2, the largest board, with the window's budget (the default games
// per option on 2 threads, none started after its seconds): the wall time of one decision, its
// median and its worst over the stage, and the fewest games per option a decision counted.
void BM_HardDecisionOverAStage(benchmark::State& state) {
    auto content = Content();
    if (!content) return state.SkipWithError("the packaged content does not load");
    StageRun::Options options{
        .stage = 2, .seed = 7, .templates = std::make_shared<ui::TemplateCache>()};
    std::vector<double> seconds;
    int fewest = LookaheadBudget{}.rollouts;
    for (auto _ : state) {
        for (int day = 0;; ++day) {
            MemoryFileSystem files;
            options.days = day;
            StageRun run(content, options, &files);
            std::string error;
            if (!run.Prepare(error)) return state.SkipWithError(error.c_str());
            if (run.Play() != StageRun::Outcome::Stopped) break;
            Lookahead lookahead(content, options, 0, {.wall = WallSeconds});
            lookahead.TurnStarts(files, day);
            const double start = WallSeconds();
            benchmark::DoNotOptimize(lookahead.Choose(OpponentChoices::Decision::Ability, 3, 0));
            seconds.push_back(WallSeconds() - start);
            fewest = std::min(fewest, lookahead.Counted());
        }
    }
    if (seconds.empty()) return state.SkipWithError("no day was played");
    std::sort(seconds.begin(), seconds.end());
    state.counters["decisions"] = static_cast<double>(seconds.size());
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["worst_s"] = seconds.back();
    state.counters["fewest_games"] = fewest;
}
BENCHMARK(BM_HardDecisionOverAStage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vb
