#pragma once

#include "game/camera/Camera.h"

namespace vb {

// One set of a close-up camera's settings.
struct CameraParameters {
    Vector3 Position;
    Vector3 Rotation;
    float FieldOfView = 60;
    float Depth = 0;
    ViewRect ViewportRec;

    static CameraParameters Of(const Camera& camera) {
        return {camera.localPosition, camera.rotation, camera.fieldOfView, camera.depth,
                camera.rect};
    }
};

}  // namespace vb
