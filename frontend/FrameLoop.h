#pragma once

#include <functional>
#include <utility>

namespace vb {

class GameWindow;
class Scheduler;
struct WindowOptions;

namespace ui {
class UIModel;
}

// The window's game loop: input, the scheduler's Tick, the board's animations, drawing,
// presenting. A person's run feeds the scheduler real frame time (at most 0.1 s a frame, so
// a stalled window does not leap ahead), at most 60 frames a second; a frame in which
// nothing on screen changed is not presented, and the loop then sleeps until input comes or
// the next timer falls due (at most 0.1 s, so conditions checked each frame are still seen).
// A screenshot or benchmark run steps 1/60 s of virtual time per frame as fast as frames can
// be drawn, a sped-up run several such steps a frame at 60 frames a second, so what they show
// depends on the virtual time alone.
class FrameLoop {
  public:
    static constexpr double kFixedStep = 1.0 / 60;
    static constexpr double kMaxStep = 0.1;

    FrameLoop(GameWindow& window, Scheduler& scheduler, ui::UIModel& model,
              const WindowOptions& options);

    // Runs until the window closes, the screenshot is written, the benchmark is done or the
    // stop condition holds. The exit code: 0, or 1 when the
    // screenshot could not be written.
    int Run();
    // Called with each frame drawn, before it is presented (a screenshot can read it).
    void OnFrameDrawn(std::function<void()> hook) { drawn_ = std::move(hook); }
    // Checked after each frame: true ends the run.
    void StopWhen(std::function<bool()> done) { stop_ = std::move(done); }

  private:
    // Moves the game on by one frame: real is the wall time since the last one.
    void Advance(double real);
    // Until the next frame is due: the pacer's wait, or a rest until input or a timer.
    void Wait(bool rest, double paced);

    GameWindow& window_;
    Scheduler& scheduler_;
    ui::UIModel& model_;
    const WindowOptions& options_;
    std::function<void()> drawn_;
    std::function<bool()> stop_;
};

}  // namespace vb
