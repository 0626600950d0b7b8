#pragma once

#include "platform/clock/Routine.h"
#include "platform/ui/Text.h"

namespace vb {

class SFXPlayer;

// Counts a number up on screen, 379 a frame, or jumps to it once told to end.
class NumberCounter {
  public:
    static constexpr int kStep = 379;

    NumberCounter(ui::Text& text, SFXPlayer* sfx) : text(text), sfx_(sfx) {}

    ui::Text& text;
    bool _timer = true;

    // Zero writes nothing: the text keeps its layout value.
    Routine StartCount(int num);
    void End() { _timer = false; }
    bool Counting() const { return counting_; }

  private:
    Routine Count(int num);

    SFXPlayer* sfx_;
    bool counting_ = false;
};

}  // namespace vb
