/*
 * Places the board camera each frame at the followed piece plus the view offset, displacement and
 * lead. A new target suspends that following while a tween carries the camera over; the tween's
 * completion stores the target and resumes it. Scrolling suspends it too, and its end restores the
 * saved position. TargetAtPlayer has no piece to pick until OnEnable has stored them.
 */
#include "game/camera/MainCamera.h"

#include <algorithm>
#include <cmath>

#include "game/app/GameManager.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/tween/Tweener.h"

namespace vb {

thread_local MainCamera* MainCamera::self_ = nullptr;

MainCamera* MainCamera::self() {
    return self_;
}

MainCamera::MainCamera(Scheduler& scheduler, Tweener& tweener, Camera& camera)
    : mainCamera(camera), tweener_(tweener), handles_(scheduler) {
    self_ = this;
    handles_.EveryFrame([this](double dt) { Follow(dt); });
}

MainCamera::~MainCamera() {
    // The tween's setter writes through this object, so it must not outlive it.
    tweener_.Kill(move_);
    if (self_ == this) self_ = nullptr;
}

void MainCamera::OnEnable(StageManager& sm, std::array<const BoardObject*, 2> pieces) {
    sm_ = &sm;
    pieces_ = pieces;
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] {
        // With no current player the first piece is followed.
        const PlayerSessionDataManager* current = sm.GetCurrentPlayerData();
        _target = pieces_[current && current->Player_idx() == 1 ? 1 : 0];
        turns_ = sm.OnPlayersTurnEvent.Subscribe([this](int who) { TargetAtPlayer(who); });
    });
}

void MainCamera::OnDisable() {
    loaded_.Reset();
    turns_.Reset();
}

void MainCamera::Follow(double dt) {
    if (!following_ || isScrolling || _target == nullptr) return;
    UpdateLead(dt);
    mainCamera.localPosition = _target->localPosition + viewOffset + _displacement + lead_;
}

void MainCamera::UpdateLead(double dt) {
    const Vector3 at = _target->localPosition;
    Vector3 ahead;
    const Vector3 moved = at - seenAt_;
    const float step = std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
    // A piece set down elsewhere at once (a load, a skipped turn's quick steps) is no walk.
    if (seen_ == _target && dt > 0 && step < kMaxLead) {
        // At 60 frames a second a step of 0.02 gives 0.02 * 0.45 * 60 = 0.54 units of lead; a step
        // of 0.05 would give 1.35 and is cut to 0.9.
        const auto reach = static_cast<float>(step * kLeadSeconds / dt);
        // The floor on step avoids dividing by zero for a piece at rest.
        ahead = moved * (std::min(reach, kMaxLead) / std::max(step, 1e-6f));
    }
    seen_ = _target;
    seenAt_ = at;
    // Closes about 1/15 of the gap per frame at 60 frames a second; the cap at 1 prevents
    // overshoot after a long frame.
    const auto k = static_cast<float>(std::min(1.0, dt / kLeadEase));
    lead_ = lead_ + (ahead - lead_) * k;
}

void MainCamera::TargetAtPlayer(int who) {
    // Coming back from a story, the camera stays where the story left it.
    if (GameManager* gm = GameManager::self(); gm != nullptr && gm->ResumePlayersTurn()) return;
    SetTarget(pieces_[who == 1 ? 1 : 0], {});
}

void MainCamera::TargetAtPlayer(int who, double delay) {
    handles_.After(delay, [this, who] { TargetAtPlayer(who); });
}

void MainCamera::MoveTo(Vector3 to, std::function<void()> done) {
    following_ = false;
    tweener_.Kill(move_);
    const Vector3 from = mainCamera.localPosition;
    TweenOptions options;
    options.on_complete = std::move(done);
    move_ = tweener_.To<Vector3>(
        from, to, kMoveSeconds, [this](Vector3 p) { mainCamera.localPosition = p; }, options);
}

void MainCamera::SetTarget(const BoardObject* target, Vector3 offset) {
    if (target == nullptr) return;
    lead_ = {};
    // Forgets the last seen place, so the first followed frame is not measured as a step.
    seen_ = nullptr;
    MoveTo(target->localPosition + viewOffset + offset, [this, target, offset] {
        _displacement = offset;
        _target = target;
        following_ = true;
    });
}

void MainCamera::SetTarget(Vector3 point, Vector3 offset) {
    lead_ = {};
    MoveTo(point + viewOffset + offset, [this, offset] {
        // A fixed point: the camera stays there until told otherwise.
        _displacement = offset;
        // Without a target Follow returns early and leaves the camera on the point.
        _target = nullptr;
        following_ = true;
    });
}

void MainCamera::Scrolling(bool on) {
    // A repeated on would overwrite the saved position with a scrolled one.
    if (on == isScrolling) return;
    isScrolling = on;
    lead_ = {};
    seen_ = nullptr;
    if (on) {
        _position_before_scrolling = mainCamera.localPosition;
    } else {
        // Needed above all on a fixed point, where Follow would not bring the camera back.
        mainCamera.localPosition = _position_before_scrolling;
    }
}

}  // namespace vb
