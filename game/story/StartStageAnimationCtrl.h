#pragma once

#include "platform/anim/Animator.h"
#include "platform/ui/Node.h"

namespace vb {

class OpeningDialogueManager;

// The start-of-stage animation before the opening briefing; its last frame starts the
// briefing.
class StartStageAnimationCtrl {
  public:
    static constexpr const char* kClip = "StartStage";
    static constexpr double kSeconds = 1.5;

    StartStageAnimationCtrl(Scheduler& scheduler, ui::Node& node, OpeningDialogueManager& ODM);

    // Shows the animation and plays it from the start.
    void Play();
    // The animation's last frame: hides it and starts the briefing.
    void AnimationFinished();

    OpeningDialogueManager& ODM;
    const Animator& animator() const { return animator_; }

  private:
    ui::Node& node_;
    Animator animator_;
};

}  // namespace vb
