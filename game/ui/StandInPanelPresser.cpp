/*
 * Looks at the current stage panel once a frame and submits one of its buttons after the panel has
 * stayed in place for the delay. SetEnabled starts and stops the polling, Look measures the wait
 * and Press picks the button.
 */
#include "game/ui/StandInPanelPresser.h"

#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

StandInPanelPresser::StandInPanelPresser(Scheduler& scheduler, StageManager& sm, StageUIManager& ui,
                                         int player_idx, double delay)
    : sm_(sm), ui_(ui), player_idx_(player_idx), delay_(delay), handles_(scheduler) {
    SetEnabled(true);
}

void StandInPanelPresser::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    seen_ = nullptr;
    handles_.CancelAll();
    if (enabled) handles_.EveryFrame([this](double dt) { Look(dt); });
}

void StandInPanelPresser::Look(double dt) {
    BaseStagePanel* panel = ui_.currentPanel;
    const PlayerSessionDataManager* current = sm_.GetCurrentPlayerData();
    if (panel == nullptr || panel->Closing() || current == nullptr ||
        current->Player_idx() != player_idx_) {
        seen_ = nullptr;
        return;
    }
    // The first frame that sees a panel just records it, so even a delay of 0 presses on a later
    // frame.
    if (panel != seen_) {
        seen_ = panel;
        waited_ = 0;
        return;
    }
    waited_ += dt;
    if (waited_ < delay_) return;
    // Forgotten before the press, so a panel that is still current afterwards is timed from zero
    // and pressed again.
    seen_ = nullptr;
    Press(*panel);
}

bool StandInPanelPresser::Press(BaseStagePanel& panel) {
    // The confirm is tried when there is no cancel or the cancel refuses the submit.
    if (panel.CancelBtn && panel.CancelBtn->Submit()) return true;
    ButtonClickOnce* confirm = panel.TurnConfirmBtn();
    return confirm != nullptr && confirm->Submit();
}

}  // namespace vb
