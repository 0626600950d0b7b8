/*
 * Advances the throw each frame and passes on its hits; once it has ended, or if there is none, it
 * reports the end.
 */
#include "game/stage/DiceAnimationEndCtrl.h"

namespace vb {

DiceAnimationEndCtrl::DiceAnimationEndCtrl(Scheduler& scheduler, const RecordedThrow* clip)
    : clip_(clip), handles_(scheduler) {
    if (clip != nullptr) {
        player_ = std::make_unique<RecordedThrowPlayer>(*clip);
        player_->OnHit.Add([this] { OnHitEvent.Invoke(); });
    }
    handles_.EveryFrame([this](double dt) { Advance(dt); });
}

void DiceAnimationEndCtrl::Advance(double dt) {
    if (player_) player_->Advance(dt);
    if (player_ && !player_->Ended()) return;
    ended_ = true;
    // Cancelled before the event is raised, so no later frame reports the end again.
    handles_.CancelAll();
    OnAnimationEndEvent.Invoke();
}

}  // namespace vb
