#pragma once

#include <array>

#include "game/camera/MainCamera.h"
#include "game/camera/MapCtrl.h"
#include "game/camera/OtherTargetCamera.h"
#include "game/camera/ScrollAndPinch.h"
#include "game/events/core/AllyViewCamera.h"
#include "game/events/electoral/UpgradeViewCamera.h"
#include "platform/events/Subscription.h"

namespace vb {

class StageManager;
class UserUICtrl;

// The stage scene's cameras: the board camera with its scroll view and the close-up, as the
// ally and upgrade panels and the user's controls ask for them. The window draws through
// mainCamera.
class StageCameraRig : public AllyViewCamera, public UpgradeViewCamera {
  public:
    // user: the user's piece, which the map view stands above.
    StageCameraRig(Scheduler& scheduler, Tweener& tweener, const BoardObject& user);

    Camera mainCamera;
    Camera closeUpCamera;
    // The map view's cameras and the stage interface's.
    Camera mapCamera, bgTopCamera, bgCamera, stageUICamera;
    MainCamera main;
    ScrollAndPinch scrollAndPinch;
    OtherTargetCamera closeUp;
    MapCtrl map;

    // Follows the pieces from the session's load on; the user's scroll gesture and map
    // button switch the scroll and map views.
    void OnEnable(StageManager& sm, std::array<const BoardObject*, 2> pieces, UserUICtrl& user);

    // The ally panel's: the board camera on the core, displaced to the ally's figure, and
    // the ally close-up aimed at the figure.
    void SetTarget(const Tile& tile, Vector3 offset) override;
    // The upgrade panel's: the board camera on the square and the square's close-up aimed
    // at it.
    void SetTarget(const Tile& tile) override;
    void TargetAtPlayer(int who) override { main.TargetAtPlayer(who); }
    void TargetAtPlayer(int who, double delay) override { main.TargetAtPlayer(who, delay); }
    void ShowAlly(bool show) override { closeUp.ShowAlly(show); }
    void ShowUpgradeTile(bool show) override { closeUp.ShowUpgradeTile(show); }

  private:
    Subscription scroll_, lookAtMap_;
};

}  // namespace vb
