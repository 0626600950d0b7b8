#include <benchmark/benchmark.h>

#include "platform/dice/PhysicalDiceRoll.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// One die from its release to its rest: the part of a roll the physics spends on landing.
void BM_DieReleaseToRest(benchmark::State& state) {
    LogCapture quiet;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Random random(seed++);
        PhysicalDiceRoll roll(1, random);
        while (!roll.World().Dice()[0]->Rolled())
            roll.World().StepFixed();
        state.ResumeTiming();
        benchmark::DoNotOptimize(roll.RunToEnd());
    }
}
BENCHMARK(BM_DieReleaseToRest)->Unit(benchmark::kMillisecond);

// A whole roll of n dice, tray and hold included.
void BM_WholeRoll(benchmark::State& state) {
    LogCapture quiet;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Random random(seed++);
        PhysicalDiceRoll roll(int(state.range(0)), random);
        benchmark::DoNotOptimize(roll.RunToEnd());
    }
}
BENCHMARK(BM_WholeRoll)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vb
