/*
 * Runs one close-up camera by pairing a layer mask with a timed move to a parameter set. ShowAlly
 * and ShowUpgradeTile switch the camera, choose what it draws and call SetParameters, which blends
 * from the present pose. Hiding sends it back to the pose recorded at construction, ready for the
 * next showing.
 */
#include "game/camera/OtherTargetCamera.h"

#include "game/camera/CameraUtility.h"
#include "platform/tween/Tweener.h"

namespace vb {

thread_local OtherTargetCamera* OtherTargetCamera::self_ = nullptr;

OtherTargetCamera* OtherTargetCamera::self() {
    return self_;
}

OtherTargetCamera::OtherTargetCamera(Tweener& tweener, Camera& cam, Camera& main)
    : cam(cam), original(CameraParameters::Of(cam)), tweener_(tweener), main_(main) {
    self_ = this;
    cam.enabled = false;
}

OtherTargetCamera::~OtherTargetCamera() {
    tweener_.Kill(move_);
    if (self_ == this) self_ = nullptr;
}

void OtherTargetCamera::SetParameters(const CameraParameters& set, double duration) {
    // Depth takes effect at once; the other settings blend. A field of view going from 60 to 40 is
    // 55 at p = 0.25.
    cam.depth = set.Depth;
    tweener_.Kill(move_);
    const CameraParameters from = CameraParameters::Of(cam);
    move_ = tweener_.To<float>(0, 1, duration, [this, from, set](float p) {
        auto mix = [p](float a, float b) { return a + (b - a) * p; };
        cam.localPosition = from.Position + (set.Position - from.Position) * p;
        cam.rotation = from.Rotation + (set.Rotation - from.Rotation) * p;
        cam.fieldOfView = mix(from.FieldOfView, set.FieldOfView);
        cam.rect = {mix(from.ViewportRec.x, set.ViewportRec.x),
                    mix(from.ViewportRec.y, set.ViewportRec.y),
                    mix(from.ViewportRec.width, set.ViewportRec.width),
                    mix(from.ViewportRec.height, set.ViewportRec.height)};
    });
}

void OtherTargetCamera::ShowAlly(bool show) {
    cam.enabled = show;
    if (show) {
        CameraUtility::RenderOnly(cam, "Ally");
        // The board camera stays on beside the close-up, so it gives up the ally layer until the
        // panel closes.
        CameraUtility::SubtractLayer(main_, "Ally");
        SetParameters(ally, kMoveSeconds);
    } else {
        SetParameters(original, kMoveSeconds);
        CameraUtility::AddLayer(main_, "Ally");
    }
}

void OtherTargetCamera::ShowUpgradeTile(bool show) {
    cam.enabled = show;
    main_.enabled = !show;
    if (show) {
        // RenderOnly has to come first because it replaces the mask; the result is bits 8 and 9,
        // 256 + 512 = 768.
        CameraUtility::RenderOnly(cam, "Tile");
        CameraUtility::AddLayer(cam, "Ally");
        SetParameters(upgradeTile, kMoveSeconds);
    } else {
        SetParameters(original, kMoveSeconds);
    }
}

}  // namespace vb
