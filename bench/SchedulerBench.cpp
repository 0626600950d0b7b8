#include <benchmark/benchmark.h>

#include "platform/clock/Scheduler.h"

namespace vb {
namespace {

// A frame with 10,000 timers pending and none due: what a busy scene pays per Tick.
void BM_TickWithPendingTimers(benchmark::State& state) {
    Scheduler scheduler;
    for (int i = 0; i < 10000; ++i)
        scheduler.After(1e6 + i, [] {});
    for (auto _ : state)
        scheduler.Tick(1.0 / 60);
}
BENCHMARK(BM_TickWithPendingTimers);

// A frame where 100 of the 10,000 pending timers fall due and each schedules a new one.
void BM_TickFiringTimers(benchmark::State& state) {
    Scheduler scheduler;
    int fired = 0;
    std::function<void()> rearm = [&] {
        ++fired;
        scheduler.After(100.0 / 60, rearm);
    };
    for (int i = 0; i < 10000; ++i)
        scheduler.After(i / 6000.0, rearm);
    for (auto _ : state)
        scheduler.Tick(1.0 / 60);
    state.counters["fired/tick"] = benchmark::Counter(fired, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickFiringTimers);

// 1,000 per-frame updates, the shape of tweens and animators in a full stage.
void BM_TickWithFrameUpdates(benchmark::State& state) {
    Scheduler scheduler;
    double sum = 0;
    for (int i = 0; i < 1000; ++i)
        scheduler.EveryFrame([&](double dt) { sum += dt; });
    for (auto _ : state)
        scheduler.Tick(1.0 / 60);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_TickWithFrameUpdates);

}  // namespace
}  // namespace vb
