/*
 * Runs a number in a text from its shown value to a new one, advanced by a per-frame callback;
 * Show jumps there at once, while CountTo sets up the count that Step carries out.
 */
#include "game/ui/FigureCount.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

namespace vb {

FigureCount::FigureCount(Scheduler& scheduler, ui::Text& text,
                         std::function<std::string(int)> format)
    : text_(text), format_(std::move(format)), handles_(scheduler) {
    handles_.EveryFrame([this](double dt) { Step(dt); });
}

void FigureCount::Show(int value) {
    from_ = target_ = value;
    seconds_ = 0;
    Write(value);
}

void FigureCount::CountTo(int value, double delay, double seconds) {
    if (delay <= 0 && seconds <= 0) {
        Show(value);
        return;
    }
    // Starting from the shown value lets a new count take over from an unfinished one without a
    // jump.
    from_ = shown_;
    target_ = value;
    // Negative time serves as the delay: with 0.9 s, Step writes nothing until elapsed_ reaches 0.
    elapsed_ = -delay;
    // The tiny minimum avoids a division by zero in Step.
    seconds_ = std::max(seconds, 1e-6);
}

void FigureCount::Step(double dt) {
    // Rounding can reach the target before the time is up, so from_ must match as well before the
    // count is idle.
    if (shown_ == target_ && from_ == target_) return;
    elapsed_ += dt;
    if (elapsed_ < 0) return;
    const float u =
        ApplyEase(Ease::OutQuad, static_cast<float>(std::min(1.0, elapsed_ / seconds_)));
    // Counting from 100 to 200, half the time gives u = 0.75 and shows 175.
    const double at = from_ + (static_cast<double>(target_) - from_) * u;
    Write(u >= 1 ? target_ : static_cast<int>(std::lround(at)));
    if (u >= 1) from_ = target_;
}

void FigureCount::Write(int value) {
    shown_ = value;
    text_.text = format_(value);
}

}  // namespace vb
