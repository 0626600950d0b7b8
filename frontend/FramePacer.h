#pragma once

namespace vb {

// Keeps the frames a person sees to 60 a second. A renderer that waits for the display when
// presenting spaces them itself; without one (the software renderer, or a driver that
// ignores the wait: frames come back faster than the display could show them) the rest of
// each 1/60 s is waited out here, to deadlines 1/60 s apart, so a late frame is made up by the
// next and the count per second holds at 60.
class FramePacer {
  public:
    static constexpr double kPeriod = 1.0 / 60;
    // Frames presented in each look at whether a renderer's display wait works.
    static constexpr int kProbeFrames = 30;

    explicit FramePacer(bool vsync) : vsync_(vsync) {}

    // A frame was presented at now (seconds on any steady clock): how long to wait before
    // the next frame starts.
    double Presented(double now);
    bool SelfPaced() const { return !vsync_; }

  private:
    bool vsync_;
    bool started_ = false;
    double first_ = 0;
    int presented_ = 0;
    double deadline_ = 0;
};

}  // namespace vb
