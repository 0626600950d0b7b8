/*
 * Runs the game one frame at a time: input first, then the scheduler and the board by the same
 * step, then drawing and the hook. The frame is either saved as the final screenshot or presented,
 * and saving comes before presenting because it reads the renderer's output back. CPU time is
 * sampled around the whole frame for the benchmark report.
 */
#include "frontend/FrameLoop.h"

#include <time.h>

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "frontend/FrameStats.h"
#include "frontend/GameWindow.h"
#include "frontend/WindowOptions.h"
#include "platform/clock/Scheduler.h"

namespace vb {

namespace {

// CPU time of the whole process (every thread a renderer may run), in milliseconds.
double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

FrameLoop::FrameLoop(GameWindow& window, Scheduler& scheduler, ui::UIModel& model,
                     const WindowOptions& options)
    : window_(window), scheduler_(scheduler), model_(model), options_(options) {}

int FrameLoop::Run() {
    FrameStats stats;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        const double cpuStart = ProcessCpuMs();
        if (!window_.PumpEvents(model_)) return 0;
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = kFixedStep;
        if (!options_.FixedStep()) {
            // After a stall of 3 s dt is 0.1, and since last still moves on to now, the other 2.9
            // s are dropped rather than caught up later.
            dt = std::min(static_cast<double>(now - last) / ticksPerSecond, kMaxStep);
        }
        last = now;
        scheduler_.Tick(dt);
        window_.board().Update(dt);
        window_.Render(model_);
        if (drawn_) drawn_();
        if (!options_.screenshot.empty() && scheduler_.Now() >= options_.after) {
            return window_.SaveScreenshot(options_.screenshot) ? 0 : 1;
        }
        window_.Present();
        // This is CPU time, so time spent asleep waiting for the display does not count.
        stats.Add(ProcessCpuMs() - cpuStart);
        if (options_.benchFrames > 0 &&
            stats.count() >= static_cast<std::size_t>(options_.benchFrames)) {
            fmt::print("{}\n", stats.Summary(
                                   fmt::format("votebank ({} renderer)", window_.rendererName())));
            return 0;
        }
    }
}

}  // namespace vb
