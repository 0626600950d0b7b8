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

// The window's game loop: input, one scheduler Tick, the board's animations, drawing,
// presenting. A person's run feeds the scheduler real frame time (at most 0.1 s a frame, so
// a stalled window does not leap ahead); a screenshot or benchmark run steps 1/60 s of
// virtual time per frame as fast as frames can be drawn, so what it shows depends on the
// virtual time alone.
class FrameLoop {
  public:
    static constexpr double kFixedStep = 1.0 / 60;
    static constexpr double kMaxStep = 0.1;

    FrameLoop(GameWindow& window, Scheduler& scheduler, ui::UIModel& model,
              const WindowOptions& options);

    // Runs until the window closes, the screenshot is written or the benchmark is done.
    // The exit code: 0, or 1 when the screenshot could not be written.
    int Run();
    // Called with each frame drawn, before it is presented (a screenshot can read it).
    void OnFrameDrawn(std::function<void()> hook) { drawn_ = std::move(hook); }

  private:
    GameWindow& window_;
    Scheduler& scheduler_;
    ui::UIModel& model_;
    const WindowOptions& options_;
    std::function<void()> drawn_;
};

}  // namespace vb
