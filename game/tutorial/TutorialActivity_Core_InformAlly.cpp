/*
 * Teaches, over the open core panel, that allying and upgrading are alternatives for the same
 * stop. The empty Look sets no button endings, so the lesson ends with its dialogue.
 */
#include "game/tutorial/TutorialActivity_Core_InformAlly.h"

#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

TutorialActivity_Core_InformAlly::TutorialActivity_Core_InformAlly(const TutorialScreen& screen)
    : TutorialActivity_Panel(screen, TutorialType::CORE_INFORMALLY,
                             {"除了升級票倉之外，\n如果這個選區核心有代表人物，\n停留時也可以選擇與"
                              "代表人物\n結為盟友（或解除盟約）。",
                              "但「升級票倉」和「結盟/解除盟約」\n只能進行其中一項動作。",
                              "如果都不進行的話，\n也可以直接結束回合。", "STOP"},
                             Look{}) {}

ui::Node* TutorialActivity_Core_InformAlly::GetPingPongTransform() {
    // Null when no panel is open or it is of another kind.
    auto* panel = PanelAs<CoreTilePanelCtrl>();
    return panel && panel->AllyBtn ? &panel->AllyBtn->node() : nullptr;
}

}  // namespace vb
