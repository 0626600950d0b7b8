/*
 * Gives panel lessons their shared behaviour, steered by look_. SetTargetImage adds the
 * highlights, GetPingPongTransform names what to pulse, and Teach picks the events that end the
 * lesson. The open panel is looked up through Panel() when needed instead of being stored, so the
 * answer can change during a lesson.
 */
#include "game/tutorial/TutorialActivity_Panel.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

TutorialActivity_Panel::TutorialActivity_Panel(const TutorialScreen& screen, TutorialType type,
                                               std::vector<std::string> lines, Look look,
                                               Vector2 position)
    : TutorialActivity_Base(type, std::move(lines), position),
      screen_(screen),
      look_(std::move(look)) {}

BaseStagePanel* TutorialActivity_Panel::Panel() const {
    return screen_.stageUI ? screen_.stageUI->currentPanel : nullptr;
}

TeachRect TutorialActivity_Panel::SquareRect() const {
    // Both the callback and its result may be missing; either way the lesson's own box is used, by
    // default centred at (0, -18) and 300 by 220.
    if (screen_.userSquare)
        if (auto drawn = screen_.userSquare()) return *drawn;
    return HighlightTileImageRect;
}

ui::Node* TutorialActivity_Panel::ConfirmNode() const {
    BaseStagePanel* panel = Panel();
    return panel && panel->ConfirmBtn ? &panel->ConfirmBtn->node() : nullptr;
}

ui::Node* TutorialActivity_Panel::AdNode() const {
    BaseStagePanel* panel = Panel();
    return panel && panel->AdBtn ? &panel->AdBtn->node() : nullptr;
}

void TutorialActivity_Panel::Teach() {
    BaseStagePanel* panel = Panel();
    // One end flag is enough to drop the dialogue ending. With endOnConfirm and endOnCancel both
    // set, either button ends the lesson.
    if (!look_.endOnConfirm && !look_.endOnCancel && !look_.endOnAd) {
        TutorialActivity_Base::Teach();
        return;
    }
    if (panel == nullptr) return;
    if (look_.endOnConfirm) EndOn(panel->OnConfirmBtnClickedEvent);
    if (look_.endOnCancel) EndOn(panel->OnCancelBtnClickedEvent);
    if (look_.endOnAd) EndOn(panel->OnWatchedAdEvent);
}

void TutorialActivity_Panel::SetTargetImage(TutorialAgent& agent) {
    TutorialActivity_Base::SetTargetImage(agent);
    if (look_.tileRect) agent.CreateTeachImageChild(SquareRect());
    for (const TeachRect& rect : look_.rects)
        agent.CreateTeachImageChild(rect);
}

ui::Node* TutorialActivity_Panel::GetTargetImage() {
    BaseStagePanel* panel = Panel();
    return panel && panel->BG ? &panel->BG->node() : nullptr;
}

ui::Node* TutorialActivity_Panel::GetPingPongTransform() {
    // The confirm pulse is opt-in; a lesson with another target overrides this method.
    return look_.pulseConfirm ? ConfirmNode() : nullptr;
}

}  // namespace vb
