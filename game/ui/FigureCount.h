#pragma once

#include <functional>
#include <string>

#include "platform/clock/HandleGroup.h"

namespace vb {

namespace ui {
class Text;
}

// A figure of the HUD that counts to its new value instead of jumping to it, written each
// frame in the figure's own format.
class FigureCount {
  public:
    FigureCount(Scheduler& scheduler, ui::Text& text, std::function<std::string(int)> format);
    FigureCount(const FigureCount&) = delete;
    FigureCount& operator=(const FigureCount&) = delete;

    // Writes value at once.
    void Show(int value);
    // Counts from the figure shown to value over seconds, after delay; with neither, at once.
    void CountTo(int value, double delay, double seconds);
    int Shown() const { return shown_; }
    int Target() const { return target_; }

  private:
    void Step(double dt);
    void Write(int value);

    ui::Text& text_;
    std::function<std::string(int)> format_;
    int shown_ = 0;
    int from_ = 0;
    int target_ = 0;
    double elapsed_ = 0;
    double seconds_ = 0;
    HandleGroup handles_;
};

}  // namespace vb
