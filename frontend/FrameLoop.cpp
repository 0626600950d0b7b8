#include "frontend/FrameLoop.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "frontend/FramePacer.h"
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

double WallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// What --idle-report prints after each span of wall time: the CPU the process used and the
// frames it presented, per wall second.
class IdleReport {
  public:
    explicit IdleReport(double span) : span_(span) { Restart(); }
    void Presented() { ++frames_; }
    // Prints the report of a span that is over, and starts the next.
    void Check() {
        const double wall = WallSeconds() - wall_;
        if (span_ <= 0 || wall < span_) return;
        fmt::print("idle report: {:.1f}% of a core, {:.1f} frames/s over {:.1f} s\n",
                   (ProcessCpuMs() - cpu_) / 10 / wall, frames_ / wall, wall);
        std::fflush(stdout);
        Restart();
    }

  private:
    void Restart() {
        wall_ = WallSeconds();
        cpu_ = ProcessCpuMs();
        frames_ = 0;
    }

    double span_, wall_ = 0, cpu_ = 0;
    int frames_ = 0;
};

// The --frame-log file: a line a frame with its game time, CPU time and the share of the
// screen drawn again.
class FrameLog {
  public:
    explicit FrameLog(const std::string& path)
        : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w"), &std::fclose) {
        if (file_) fmt::print(file_.get(), "frame\tseconds\tcpu_ms\tredrawn_pct\tplaces\n");
    }
    void Add(double seconds, double cpuMs, const GameWindow& window) {
        if (!file_) return;
        fmt::print(file_.get(), "{}\t{:.3f}\t{:.2f}\t{:.1f}\t{}\n", frame_++, seconds, cpuMs,
                   window.RedrawnShare() * 100, window.RedrawnPlaces());
    }

  private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    int frame_ = 0;
};

}  // namespace

FrameLoop::FrameLoop(GameWindow& window, Scheduler& scheduler, ui::UIModel& model,
                     const WindowOptions& options)
    : window_(window), scheduler_(scheduler), model_(model), options_(options) {}

void FrameLoop::Advance(double real) {
    const int steps = options_.speed > 0 ? options_.speed : 1;
    const double dt = options_.FixedStep() ? kFixedStep : std::min(real, kMaxStep);
    for (int i = 0; i < steps; ++i) {
        scheduler_.Tick(dt);
        window_.board().Update(dt);
    }
}

void FrameLoop::Wait(bool rest, double paced) {
    if (!rest) {
        if (paced > 0) SDL_Delay(static_cast<Uint32>(std::lround(paced * 1000)));
        return;
    }
    // A sped-up run keeps its clock's pace; a person's rests until something is due.
    double until = paced;
    if (!options_.FixedStep())
        until = std::clamp(scheduler_.NextDue() - scheduler_.Now(), 0.0, kMaxStep);
    window_.WaitForInput(until);
}

int FrameLoop::Run() {
    FrameStats stats;
    IdleReport report(options_.idleReport);
    FrameLog log(options_.frameLog);
    FramePacer pacer(window_.vsync());
    double last = WallSeconds();
    bool shown = false;
    while (true) {
        const double cpuStart = ProcessCpuMs();
        bool input = false;
        if (!window_.PumpEvents(model_, input)) return 0;
        const double now = WallSeconds();
        Advance(now - last);
        last = now;
        window_.Render(model_);
        if (drawn_) drawn_();
        if (!options_.screenshot.empty() && scheduler_.Now() >= options_.after) {
            return window_.SaveScreenshot(options_.screenshot) ? 0 : 1;
        }
        // Nothing new to show: the window keeps its picture and the loop rests.
        const bool rest = shown && !input && !window_.FrameChanged() && !options_.Unpaced();
        double paced = 0;
        if (!rest) {
            window_.Present();
            report.Presented();
            shown = true;
            if (!options_.Unpaced()) paced = pacer.Presented(WallSeconds());
        }
        const double cpu = ProcessCpuMs() - cpuStart;
        stats.Add(cpu);
        log.Add(scheduler_.Now(), cpu, window_);
        if (options_.benchFrames > 0 &&
            stats.count() >= static_cast<std::size_t>(options_.benchFrames)) {
            fmt::print("{}\n", stats.Summary(
                                   fmt::format("votebank ({} renderer)", window_.rendererName())));
            return 0;
        }
        if (stop_ && stop_()) return 0;
        report.Check();
        if (!options_.Unpaced()) Wait(rest, rest ? FramePacer::kPeriod : paced);
    }
}

}  // namespace vb
