/*
 * Turns or hides the direction arrow of one player's piece. The session's load subscribes to new
 * choices and applies the stored direction, so the arrow is right before the next choice is made.
 */
#include "game/ui/PlayerDirectionUICtrl.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"

namespace vb {

PlayerDirectionUICtrl::PlayerDirectionUICtrl(ui::Templates& templates, PlayerSessionDataManager& pm,
                                             ui::Node* parent)
    : View(templates, kTemplate, parent), PM(pm), arrow(Bind<ui::Image>("")) {}

void PlayerDirectionUICtrl::OnEnable(StageManager& sm) {
    sessionLoaded_ = sm.OnSessionLoadedEvent.Subscribe([this] { OnSessionLoaded(); });
}

void PlayerDirectionUICtrl::OnDisable() {
    sessionLoaded_.Reset();
    directionSelected_.Reset();
}

void PlayerDirectionUICtrl::OnSessionLoaded() {
    directionSelected_ =
        PM.OnDirectionSelectedEvent.Subscribe([this](int dir) { SetDirection(dir); });
    SetDirection(PM.Direction());
}

void PlayerDirectionUICtrl::SetDirection(int dir) {
    ui::Node& node = arrow.node();
    node.SetActive(dir != -1);
    // Slot 1 gives -90 degrees and slot 3 gives -270. A hidden arrow keeps its last rotation.
    if (dir != -1) node.SetRotation(static_cast<float>(dir) * -90.0f);
}

}  // namespace vb
