#pragma once

#include <memory>

#include "platform/clock/HandleGroup.h"
#include "platform/dice/RecordedThrowPlayer.h"
#include "platform/events/Event.h"

namespace vb {

// Plays a scripted die's recorded throw, one frame at a time, and tells when it is over.
// Without a throw (none recorded for the face) the animation ends on the next frame.
class DiceAnimationEndCtrl {
  public:
    // The throw must outlive this controller.
    DiceAnimationEndCtrl(Scheduler& scheduler, const RecordedThrow* clip);

    // Raised once, when the throw has been played to its end.
    Event<> OnAnimationEndEvent;
    // The die hits something in the recording.
    Event<> OnHitEvent;

    // The throw played; none when the face has no recorded throw.
    const RecordedThrow* Clip() const { return clip_; }
    DicePose Pose() const { return player_ ? player_->Pose() : DicePose{}; }
    bool Ended() const { return ended_; }

  private:
    void Advance(double dt);

    const RecordedThrow* clip_;
    std::unique_ptr<RecordedThrowPlayer> player_;
    bool ended_ = false;
    HandleGroup handles_;
};

}  // namespace vb
