/*
 * Teaches using a ready ability over its panel, first on the cool-down figure and then on the
 * confirm button. Confirm or cancel ends the lesson, since Look sets both flags, while the
 * dialogue only moves the highlights.
 */
#include "game/tutorial/TutorialActivity_UseAbility.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

TutorialActivity_UseAbility::TutorialActivity_UseAbility(const TutorialScreen& screen,
                                                         TutorialAgent& agent)
    : TutorialActivity_Panel(screen, TutorialType::USE_ABILITY,
                             {"右下角的數字代表\n所剩冷卻天數／總共冷卻天數",
                              "現在所剩冷卻天數已經歸零，\n可以發動技能啦！", "HIDE"},
                             Look{.endOnConfirm = true, .endOnCancel = true}),
      _TA(agent) {}

// The glow frames the card's cool-down figure wherever the card has it.
void TutorialActivity_UseAbility::SetTargetImage(TutorialAgent& agent) {
    // Replaces the Panel version, so the background is not highlighted until the last step.
    if (ui::Node* cd = GetPingPongTransform()) {
        img_CD = agent.CreateTeachImageChild(*cd);
    } else {
        img_CD = agent.CreateTeachImageChild(TeachRect{162, -202, 91, 70});
    }
}

ui::Node* TutorialActivity_UseAbility::GetPingPongTransform() {
    BaseStagePanel* panel = Panel();
    // Searched by node name in whichever panel is open, so a panel without that node gets the
    // fixed box.
    return panel ? panel->root().FindDeep(kCDNode) : nullptr;
}

void TutorialActivity_UseAbility::OnLineIdxShown(int lineID) {
    // Index 2 is the HIDE entry, after the two spoken lines.
    if (lineID != 2) return;
    _TA.StopPingPong();
    _TA.DestroyTeachImageChild(img_CD);
    _TA.DoPingPong(ConfirmNode());
    if (ui::Node* confirm = ConfirmNode()) _TA.CreateTeachImageChild(*confirm);
    if (BaseStagePanel* panel = Panel(); panel && panel->BG)
        _TA.CreateTeachImageChild(panel->BG->node());
}

}  // namespace vb
