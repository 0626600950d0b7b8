#include "game/camera/StageCameraRig.h"

#include "game/board/Tile.h"
#include "game/ui/UserUICtrl.h"

namespace vb {

namespace {

// Above and behind the followed point, looking down at it.
constexpr Vector3 kViewPosition{0, 6, -6};
constexpr Vector3 kViewRotation{45, 0, 0};

Camera BoardCamera() {
    Camera camera;
    camera.localPosition = kViewPosition;
    camera.rotation = kViewRotation;
    return camera;
}

// The close-ups stand nearer the point they show, above the board camera's view, looking
// down the same way; a narrower view makes the figure or square fill more of the screen.
constexpr Vector3 kCloseUpPosition{0, 2.5f, -2.5f};
constexpr float kCloseUpFieldOfView = 40;
constexpr float kCloseUpDepth = 1;

CameraParameters CloseUpOn(Vector3 point) {
    CameraParameters set;
    set.Position = point + kCloseUpPosition;
    set.Rotation = kViewRotation;
    set.FieldOfView = kCloseUpFieldOfView;
    set.Depth = kCloseUpDepth;
    return set;
}

Vector3 PointOf(const Tile& tile) {
    const TilePosition& p = tile.LocalPosition();
    return {p.x, p.y, p.z};
}

// The map camera looks straight down.
Camera OverheadCamera() {
    Camera camera;
    camera.rotation = {90, 0, 0};
    return camera;
}

}  // namespace

StageCameraRig::StageCameraRig(Scheduler& scheduler, Tweener& tweener, const BoardObject& user)
    : mainCamera(BoardCamera()),
      closeUpCamera(BoardCamera()),
      mapCamera(OverheadCamera()),
      main(scheduler, tweener, mainCamera),
      scrollAndPinch(mainCamera),
      closeUp(tweener, closeUpCamera, mainCamera),
      map(mapCamera, bgTopCamera, bgCamera, stageUICamera, mainCamera, user) {
    main.viewOffset = kViewPosition;
}

void StageCameraRig::OnEnable(StageManager& sm, std::array<const BoardObject*, 2> pieces,
                              UserUICtrl& user) {
    main.OnEnable(sm, pieces);
    scroll_ = user.EnableMainCameraScroll.Subscribe([this](bool on) {
        main.Scrolling(on);
        scrollAndPinch.enabled = on;
        map.SceneScrollMap(on);
    });
    lookAtMap_ = user.OnLookAtMap.Subscribe([this](bool look) { map.LookAtMap(look); });
}

void StageCameraRig::SetTarget(const Tile& tile, Vector3 offset) {
    closeUp.ally = CloseUpOn(PointOf(tile) + offset);
    main.SetTarget(PointOf(tile), offset);
}

void StageCameraRig::SetTarget(const Tile& tile) {
    closeUp.upgradeTile = CloseUpOn(PointOf(tile));
    main.SetTarget(PointOf(tile), Vector3{});
}

}  // namespace vb
