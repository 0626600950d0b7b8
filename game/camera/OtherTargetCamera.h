#pragma once

#include "game/camera/CameraParameters.h"
#include "platform/clock/HandleGroup.h"

namespace vb {

class Tweener;

// The close-up camera: of an ally during the alliance panel, of a square during the upgrade
// panel. It moves between its parameter sets and is on exactly while it shows something.
class OtherTargetCamera {
  public:
    static constexpr double kMoveSeconds = 0.5;

    // main: the board camera, which stops drawing what the close-up shows.
    OtherTargetCamera(Tweener& tweener, Camera& cam, Camera& main);
    ~OtherTargetCamera();
    OtherTargetCamera(const OtherTargetCamera&) = delete;
    OtherTargetCamera& operator=(const OtherTargetCamera&) = delete;

    // The live instance of this thread.
    static OtherTargetCamera* self();

    Camera& cam;
    // Recorded at creation; the other two are scene values.
    CameraParameters original;
    CameraParameters ally;
    CameraParameters upgradeTile;

    void SetParameters(const CameraParameters& set, double duration);
    void ShowAlly(bool show);
    void ShowUpgradeTile(bool show);

  private:
    Tweener& tweener_;
    Camera& main_;
    Scheduler::Handle move_ = 0;
    static thread_local OtherTargetCamera* self_;
};

}  // namespace vb
