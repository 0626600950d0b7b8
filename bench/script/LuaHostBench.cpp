#include <benchmark/benchmark.h>

#include "platform/script/LuaHost.h"

namespace vb {
namespace {

// One opponent turn as the soak and balance runs play it: the message, an ability check,
// a wait on the scheduler and the roll.
void BM_OpponentTurnScript(benchmark::State& state) {
    Scheduler scheduler;
    LuaHost host(scheduler);
    int rolls = 0;
    host.Register("check_can_use", [] { return false; });
    host.Register("roll_dice", [&] { ++rolls; });
    host.Load(R"(
        function OpponentsTurn()
            if check_can_use() then wait(1.5) end
            wait(0.5)
            roll_dice()
        end
    )",
              "Scripts/OpponentTurn");
    for (auto _ : state) {
        host.SendMessage("OpponentsTurn");
        scheduler.Tick(0.5);
        scheduler.Tick(0.5);
    }
    if (rolls != static_cast<int>(state.iterations())) state.SkipWithError("a turn did not roll");
}
BENCHMARK(BM_OpponentTurnScript);

// A script-heavy resume: the cost of the budget's count hook on plain Lua work.
void BM_ScriptLoop(benchmark::State& state) {
    Scheduler scheduler;
    LuaHost host(scheduler);
    host.Load("function Work() local s = 0 for i = 1, 10000 do s = s + i % 7 end end", "Work");
    for (auto _ : state)
        host.SendMessage("Work");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ScriptLoop);

}  // namespace
}  // namespace vb
