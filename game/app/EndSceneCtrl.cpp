/*
 * Scrolls the credits each frame by speed times elapsed seconds, then asks the live GameManager
 * for stage select. At speed 100, a 0.5-second frame adds 50 to y.
 */
#include "game/app/EndSceneCtrl.h"

#include "game/app/GameManager.h"

namespace vb {

EndSceneCtrl::EndSceneCtrl(Scheduler& scheduler, ui::Templates& templates, ui::Node& parent,
                           float creditSpeed)
    : View(templates, kTemplate, &parent),
      Credits(BindNode("Credits")),
      credit_speed(creditSpeed),
      handles_(scheduler) {
    update_ = handles_.EveryFrame([this](double dt) { Update(dt); });
}

void EndSceneCtrl::Update(double dt) {
    Vector2 p = Credits.position();
    p.y += credit_speed * static_cast<float>(dt);
    Credits.SetPosition(p);
    if (p.y < kEndPosition) return;
    // Cancelled first, so later frames of the fade cannot request the change again.
    handles_.scheduler().Cancel(update_);
    if (GameManager* gm = GameManager::self()) gm->GoToStageSelectScene();
}

}  // namespace vb
