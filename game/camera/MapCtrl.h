#pragma once

#include "game/camera/Camera.h"

namespace vb {

class BoardObject;

// The map view: an overhead camera above the user's piece in place of the board cameras.
class MapCtrl {
  public:
    static constexpr float init_posY = 4.63f;

    MapCtrl(Camera& mapCamera, Camera& bgTop, Camera& bg, Camera& stageUI, Camera& main,
            const BoardObject& user);
    ~MapCtrl();
    MapCtrl(const MapCtrl&) = delete;
    MapCtrl& operator=(const MapCtrl&) = delete;

    // The live instance of this thread.
    static MapCtrl* self();

    Camera& MapCamera;
    Camera& BG_Camera_Top;
    Camera& BG_Camera;
    Camera& StageUI_Camera;
    const BoardObject& User;

    void LookAtMap(bool look);
    void SceneScrollMap(bool scroll) { StageUI_Camera.enabled = !scroll; }

  private:
    Camera& main_;
    static thread_local MapCtrl* self_;
};

}  // namespace vb
