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
    const TilePosition& p = tile.LocalPosition();
    main.SetTarget(Vector3{p.x, p.y, p.z}, offset);
}

}  // namespace vb
