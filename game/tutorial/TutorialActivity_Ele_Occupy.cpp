/*
 * Teaches occupying a vote bank in two phases. SetTargetImage highlights the square and hides the
 * open panel, keeping a reference in hidden_; at line kPanelLine the panel returns with a
 * highlight on its background, and OnDetached restores it if the lesson ends earlier.
 */
#include "game/tutorial/TutorialActivity_Ele_Occupy.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

TutorialActivity_Ele_Occupy::TutorialActivity_Ele_Occupy(const TutorialScreen& screen,
                                                         TutorialAgent& agent)
    : TutorialActivity_Panel(
          screen, TutorialType::ELE_OCCUPY,
          {"這是票倉格子。", "票倉會和它所屬選區的「選區核心」\n擁有相同的顏色。",
           "格子上有旗子圖案的是「樁腳」，是選區內支持度最高的票倉。",
           "停留在票倉格子時\n只要花錢拜票宣傳，\n就能在此建立自己的票倉，\n並獲得支持度。",
           "如果拿下同選區內的所有票倉，\n便會形成鐵票倉。",
           "這是獲得支持度的第一步！\n馬上就來建立你的第一個票倉吧！"},
          Look{.tileRect = true, .pulseConfirm = true, .endOnConfirm = true, .endOnCancel = true}),
      _TA(agent) {}

void TutorialActivity_Ele_Occupy::SetTargetImage(TutorialAgent& agent) {
    // The Panel version is not called, since it would highlight the background of a panel about to
    // be hidden.
    agent.CreateTeachImageChild(SquareRect());
    if (BaseStagePanel* panel = Panel()) {
        hidden_ = panel->root().Ref();
        panel->root().SetActive(false);
    }
}

void TutorialActivity_Ele_Occupy::OnLineIdxShown(int lineID) {
    if (lineID == kPanelLine) ShowPanel();
}

void TutorialActivity_Ele_Occupy::ShowPanel() {
    ui::Node* panel = hidden_.get();
    // Cleared first, so a later OnDetached leaves the panel as it is.
    hidden_ = {};
    if (panel == nullptr) return;
    panel->SetActive(true);
    if (ui::Node* bg = GetTargetImage()) _TA.CreateTeachImageChild(*bg);
}

// However the lesson ends, the panel is never left hidden.
void TutorialActivity_Ele_Occupy::OnDetached() {
    if (ui::Node* panel = hidden_.get()) panel->SetActive(true);
    hidden_ = {};
}

}  // namespace vb
