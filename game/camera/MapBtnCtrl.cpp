/*
 * Switches the map button between two states that change camera, overlay and sprite together:
 * SceneMode draws through the stage-interface camera, while MapMode turns that camera off and uses
 * overlay.
 */
#include "game/camera/MapBtnCtrl.h"

namespace vb {

thread_local MapBtnCtrl* MapBtnCtrl::self_ = nullptr;

MapBtnCtrl* MapBtnCtrl::self() {
    return self_;
}

MapBtnCtrl::MapBtnCtrl(Camera& stageUI, Camera& map, Camera& main, ui::Canvas& canvas,
                       ui::Image& image)
    : StageUI_Camera(stageUI),
      MapCamera(map),
      MainCamera(main),
      MapBtnCanvas(canvas),
      MapBtnImage(image) {
    self_ = this;
    Overlay(false);
}

MapBtnCtrl::~MapBtnCtrl() {
    if (self_ == this) self_ = nullptr;
}

void MapBtnCtrl::Overlay(bool on) {
    overlay = on;
    // Only leaving overlay resets the order; entering it keeps the canvas's current sortingOrder.
    if (!on) MapBtnCanvas.sortingOrder = 0;
}

void MapBtnCtrl::SceneMode() {
    StageUI_Camera.enabled = true;
    Overlay(false);
    MapBtnImage.sprite = btnSprites[0];
}

void MapBtnCtrl::MapMode() {
    Overlay(true);
    StageUI_Camera.enabled = false;
    MapBtnImage.sprite = btnSprites[1];
}

void MapBtnCtrl::ScrollingMode() {
    MapMode();
}

}  // namespace vb
