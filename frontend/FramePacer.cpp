#include "frontend/FramePacer.h"

#include <algorithm>

namespace vb {

double FramePacer::Presented(double now) {
    if (!started_) {
        started_ = true;
        first_ = deadline_ = now;
    }
    if (vsync_) {
        // Frames quicker than the display by a good margin: its wait is not happening. Every
        // run of frames is looked at, not only the first: slow frames while the game starts on
        // a busy machine say nothing about the display's wait.
        if (++presented_ == kProbeFrames) {
            vsync_ = now - first_ >= 0.75 * kPeriod * kProbeFrames;
            presented_ = 0;
            first_ = now;
        }
        return 0;
    }
    deadline_ += kPeriod;
    // More than a frame behind (a stall, a slow frame): start counting afresh.
    if (deadline_ < now - kPeriod) deadline_ = now;
    return std::max(0.0, deadline_ - now);
}

}  // namespace vb
