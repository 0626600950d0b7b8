#pragma once

#include "game/camera/Camera.h"
#include "platform/clock/HandleGroup.h"

namespace vb {

// Keeps a shaking camera at its recorded pose plus the shake's current offset and turn.
class MyCameraScript {
  public:
    MyCameraScript(Scheduler& scheduler, Camera& camera);

    // The running shake's offset and rotation; zero when none runs.
    Vector3 shakeOffset;
    Vector3 shakeRotation;

    const Vector3& RestPosition() const { return position_; }

  private:
    Camera& camera_;
    Vector3 position_;
    Vector3 rotation_;
    HandleGroup handles_;
};

}  // namespace vb
