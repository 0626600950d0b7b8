#pragma once

#include <array>
#include <string>

#include "game/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace vb {

// The map button's drawing: through the stage-interface camera on the board, in screen
// overlay on the map and while scrolling, with the picture of the view it returns to.
class MapBtnCtrl {
  public:
    MapBtnCtrl(Camera& stageUI, Camera& map, Camera& main, ui::Canvas& canvas, ui::Image& image);
    ~MapBtnCtrl();
    MapBtnCtrl(const MapBtnCtrl&) = delete;
    MapBtnCtrl& operator=(const MapBtnCtrl&) = delete;

    // The live instance of this thread.
    static MapBtnCtrl* self();

    Camera& StageUI_Camera;
    Camera& MapCamera;
    Camera& MainCamera;
    ui::Canvas& MapBtnCanvas;
    ui::Image& MapBtnImage;
    // 0 the board view, 1 the map or scrolling.
    std::array<std::string, 2> btnSprites{"Sprites/UI/MapBtn_Board", "Sprites/UI/MapBtn_Map"};
    // Drawn in screen overlay (else through the stage-interface camera).
    bool overlay = false;

    void Overlay(bool on);
    void SceneMode();
    void MapMode();
    void ScrollingMode();

  private:
    static thread_local MapBtnCtrl* self_;
};

}  // namespace vb
