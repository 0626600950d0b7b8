#pragma once

#include "platform/dice/DicePose.h"
#include "platform/dice/RecordedThrow.h"
#include "platform/events/Event.h"

namespace vb {

// Plays a recorded throw over time for drawing. The throw must outlive the player.
class RecordedThrowPlayer {
  public:
    explicit RecordedThrowPlayer(const RecordedThrow& recorded) : recorded_(recorded) {}

    // Moves the throw on by dt seconds, raising what it passes.
    void Advance(double dt);
    DicePose Pose() const { return recorded_.PoseAt(time_); }
    double Time() const { return time_; }
    bool Ended() const { return ended_; }
    int Face() const { return recorded_.Face(); }

    // The die hit something at this moment of the recording (the game plays "Dice2").
    Event<> OnHit;
    // Raised once, with the face shown, when the throw is over.
    Event<int> OnEnded;

  private:
    const RecordedThrow& recorded_;
    double time_ = 0;
    size_t next_hit_ = 0;
    bool ended_ = false;
};

}  // namespace vb
