/*
 * Puts a physical and a scripted die behind one interface: the first has rb and no animation_, the
 * second the reverse. A physical die's stop value passes through the matching side check to
 * OnDiceLand, which stores the face and raises the event. A scripted die raises no such event and
 * is asked through RestingFace instead.
 */
#include "game/stage/DiceRoller.h"

#include "platform/dice/DieFaces.h"

namespace vb {

DiceRoller::DiceRoller(Die& body) : rb(&body) {
    subscriptions_.push_back(body.OnStopped.Subscribe([this](int value) {
        // Values 1 to 6 map to probes 0 to 5; any other value reaches no probe.
        if (value >= 1 && value <= 6) sideChecks[value - 1].OnFloorContact();
    }));
    subscriptions_.push_back(
        body.OnContact.Subscribe([this](std::string_view) { sound_.OnCollisionEnter(); }));
    for (auto& probe : sideChecks)
        probe.OnDiceLandEvent.Add([this](int number) { OnDiceLand(number); });
}

DiceRoller::DiceRoller(Scheduler& scheduler, const RecordedThrow* clip, float offset_x)
    : rb(nullptr),
      animation_(std::make_unique<DiceAnimationEndCtrl>(scheduler, clip)),
      offset_x_(offset_x) {
    animation_->OnHitEvent.Add([this] { sound_.OnCollisionEnter(); });
}

void DiceRoller::OnDiceLand(int number) {
    // Only a die at rest reports, and only once.
    if (reported_ || rb == nullptr || !rb->Stopped()) return;
    // Set before the event is raised, so a handler cannot bring about a second report.
    reported_ = true;
    face_ = number;
    OnDiceStoppedRollingEvent.Invoke(number);
}

int DiceRoller::RestingFace() const {
    if (rb != nullptr) return face_;
    return animation_->Ended() ? DieFaces::FaceUp(Pose()).value : 0;
}

DicePose DiceRoller::Pose() const {
    if (rb != nullptr) return rb->Pose();
    DicePose pose = animation_->Pose();
    pose.position[0] += offset_x_;
    return pose;
}

}  // namespace vb
