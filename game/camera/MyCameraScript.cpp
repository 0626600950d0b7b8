/*
 * Rebuilds the camera's pose each frame from the one recorded at construction, so successive shake
 * offsets replace one another instead of accumulating.
 */
#include "game/camera/MyCameraScript.h"

namespace vb {

MyCameraScript::MyCameraScript(Scheduler& scheduler, Camera& camera)
    : camera_(camera),
      position_(camera.localPosition),
      rotation_(camera.rotation),
      handles_(scheduler) {
    handles_.EveryFrame([this](double) {
        camera_.localPosition = position_ + shakeOffset;
        camera_.rotation = rotation_ + shakeRotation;
    });
}

}  // namespace vb
