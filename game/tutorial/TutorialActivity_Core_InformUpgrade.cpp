/*
 * Teaches upgrading at a core and picks its layout by the panel in view: a core panel gets the
 * pulse on its upgrade button, while otherwise the box moves and a fixed highlight is added.
 */
#include "game/tutorial/TutorialActivity_Core_InformUpgrade.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// A closing panel counts as none.
CoreTilePanelCtrl* OpenCorePanel() {
    CoreTilePanelCtrl* panel = CoreTilePanelCtrl::self();
    return panel && !panel->Closing() ? panel : nullptr;
}

}  // namespace

TutorialActivity_Core_InformUpgrade::TutorialActivity_Core_InformUpgrade(
    const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::CORE_INFORMUPGRADE,
          {"停留在選區核心時，\n如果經費足夠，\n可以對這個選區內的\n自己的票倉進行升級。", "STOP"},
          Look{}) {}

void TutorialActivity_Core_InformUpgrade::SetTargetImage(TutorialAgent& agent) {
    TutorialActivity_Panel::SetTargetImage(agent);
    if (OpenCorePanel() != nullptr) return;
    // Replaces the default (0, 400), and only when no core panel is in use.
    _position = {334, -260};
    agent.CreateTeachImageChild(TeachRect{190, 30, 495, 387});
}

ui::Node* TutorialActivity_Core_InformUpgrade::GetPingPongTransform() {
    CoreTilePanelCtrl* panel = OpenCorePanel();
    return panel && panel->UpgradeBtn ? &panel->UpgradeBtn->node() : nullptr;
}

}  // namespace vb
