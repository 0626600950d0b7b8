/*
 * Plays one timed clip and hands control to the opening dialogue when it ends. Play shows the node
 * and starts the clip; the clip's single event, placed at its full length, comes back through
 * OnClipEvent to AnimationFinished, which hides the node before the dialogue starts.
 */
#include "game/story/StartStageAnimationCtrl.h"

#include "game/story/OpeningDialogueManager.h"

namespace vb {

namespace {

constexpr const char* kFinished = "AnimationFinished";

AnimatorController StartStageController() {
    Clip clip{.name = StartStageAnimationCtrl::kClip,
              .length = StartStageAnimationCtrl::kSeconds,
              .events = {{StartStageAnimationCtrl::kSeconds, kFinished}}};
    return {.states = {{.name = StartStageAnimationCtrl::kClip, .clip = clip}}};
}

}  // namespace

StartStageAnimationCtrl::StartStageAnimationCtrl(Scheduler& scheduler, ui::Node& node,
                                                 OpeningDialogueManager& odm)
    : ODM(odm), node_(node), animator_(scheduler, StartStageController()) {
    // The name is compared so that another event added to the clip would not start the dialogue
    // early.
    animator_.OnClipEvent.Add([this](const std::string&, const std::string& event) {
        if (event == kFinished) AnimationFinished();
    });
}

void StartStageAnimationCtrl::Play() {
    node_.SetActive(true);
    animator_.Play(kClip);
}

void StartStageAnimationCtrl::AnimationFinished() {
    node_.SetActive(false);
    ODM.StartDialogue();
}

}  // namespace vb
