#pragma once

#include <array>

#include "game/camera/Camera.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class BoardObject;
class StageManager;
class Tweener;

// The board camera: it follows the piece of the candidate on turn, moves to what the
// panels show, and stands still while the user scrolls the board, coming back after.
class MainCamera {
  public:
    static constexpr double kMoveSeconds = 0.5;
    // While the followed piece moves, the camera looks ahead of it: where the piece will be
    // kLeadSeconds on at its pace, at most kMaxLead board units, and eases there and back
    // over about kLeadEase seconds.
    static constexpr float kLeadSeconds = 0.45f;
    static constexpr float kMaxLead = 0.9f;
    static constexpr float kLeadEase = 0.25f;

    MainCamera(Scheduler& scheduler, Tweener& tweener, Camera& camera);
    ~MainCamera();
    MainCamera(const MainCamera&) = delete;
    MainCamera& operator=(const MainCamera&) = delete;

    // The live instance of this thread.
    static MainCamera* self();

    Camera& mainCamera;
    // Where the eye stands from the point it looks at (a scene value): what the engine's
    // camera rig holds under its pivot.
    Vector3 viewOffset;
    Vector3 _displacement;
    Vector3 _position_before_scrolling;
    const BoardObject* _target = nullptr;
    bool isScrolling = false;

    // From the session's load on: the current candidate's piece, then each turn's.
    void OnEnable(StageManager& sm, std::array<const BoardObject*, 2> pieces);
    void OnDisable();
    void TargetAtPlayer(int who);
    void TargetAtPlayer(int who, double delay);
    void SetTarget(const BoardObject* target, Vector3 offset);
    // The same on a fixed point (a square).
    void SetTarget(Vector3 point, Vector3 offset);
    void Scrolling(bool on);
    bool Following() const { return following_; }
    // How far ahead of the followed piece the camera looks now.
    Vector3 Lead() const { return lead_; }

  private:
    void Follow(double dt);
    void UpdateLead(double dt);
    void MoveTo(Vector3 to, std::function<void()> done);

    Tweener& tweener_;
    HandleGroup handles_;
    StageManager* sm_ = nullptr;
    std::array<const BoardObject*, 2> pieces_{};
    bool following_ = true;
    Scheduler::Handle move_ = 0;
    Vector3 lead_;
    // Where the followed piece stood last frame.
    const BoardObject* seen_ = nullptr;
    Vector3 seenAt_;
    Subscription loaded_, turns_;
    static thread_local MainCamera* self_;
};

}  // namespace vb
