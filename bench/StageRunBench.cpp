#include <benchmark/benchmark.h>

#include "game/data/ContentLoader.h"
#include "game/harness/StageBatch.h"
#include "platform/files/MemoryFileSystem.h"
#include "platform/ui/TemplateCache.h"

namespace vb {
namespace {

std::shared_ptr<GameData> Content() {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    if (content.ok()) content.data->_data_folder = "bench";
    return content.data;
}

// One whole stage, the user's autopilot against the opponent, fast dice, files in memory.
void BM_WholeStage(benchmark::State& state) {
    auto content = Content();
    if (!content) return state.SkipWithError("the packaged content does not load");
    // The templates are read once, as in a balance run: the figure is the cost of one more stage.
    StageRun::Options options{.stage = static_cast<int>(state.range(0)),
                              .templates = std::make_shared<ui::TemplateCache>()};
    for (auto _ : state) {
        ++options.seed;
        auto result = StageBatch::PlayOne(content, options);
        if (!result.ended) state.SkipWithError("a stage did not end");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WholeStage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A balance run of Stage2 on J threads; a tenth of the 1,000 games the figure is quoted for.
void BM_BalanceStage2(benchmark::State& state) {
    auto content = Content();
    if (!content) return state.SkipWithError("the packaged content does not load");
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto results = StageBatch::Play(content, {.stage = 2, .seed = 1}, 100, jobs);
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BalanceStage2)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vb
