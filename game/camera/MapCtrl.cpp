/*
 * Swaps two groups of cameras as a unit: LookAtMap enables the map camera and its top background
 * while disabling the board's background, interface and main cameras, or the reverse.
 */
#include "game/camera/MapCtrl.h"

#include "game/stage/BoardObject.h"

namespace vb {

thread_local MapCtrl* MapCtrl::self_ = nullptr;

MapCtrl* MapCtrl::self() {
    return self_;
}

MapCtrl::MapCtrl(Camera& mapCamera, Camera& bgTop, Camera& bg, Camera& stageUI, Camera& main,
                 const BoardObject& user)
    : MapCamera(mapCamera),
      BG_Camera_Top(bgTop),
      BG_Camera(bg),
      StageUI_Camera(stageUI),
      User(user),
      main_(main) {
    self_ = this;
    MapCamera.enabled = false;
    BG_Camera_Top.enabled = false;
}

MapCtrl::~MapCtrl() {
    if (self_ == this) self_ = nullptr;
}

void MapCtrl::LookAtMap(bool look) {
    MapCamera.enabled = look;
    // The piece's x and z are read once on entry, so the view doesn't follow later moves.
    if (look) MapCamera.localPosition = {User.localPosition.x, init_posY, User.localPosition.z};
    BG_Camera_Top.enabled = look;
    BG_Camera.enabled = !look;
    StageUI_Camera.enabled = !look;
    main_.enabled = !look;
}

}  // namespace vb
