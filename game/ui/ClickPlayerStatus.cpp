/*
 * Passes a tap on a candidate's head to the stage UI and blocks further taps until the card
 * closes.
 */
#include "game/ui/ClickPlayerStatus.h"

#include "game/audio/SFXPlayer.h"
#include "game/ui/StageUIManager.h"

namespace vb {

ClickPlayerStatus::ClickPlayerStatus(ui::Button& button, int player_idx, StageUIManager& stageUI,
                                     SFXPlayer& sfx)
    : button(button), player_idx(player_idx), stageUI_(stageUI), sfx_(sfx) {
    // The handler captures this, so the object must outlive the button's clicks.
    button.onClick.Add([this] { ClickPlayerHead(); });
}

void ClickPlayerStatus::ClickPlayerHead() {
    stageUI_.ShowPlayerInfo(*this, player_idx);
    sfx_.PlayEffect("SelectTile2");
    // Separate from interactable, so closing the card doesn't undo EnableButton(false).
    button.enabled = false;
}

void ClickPlayerStatus::ClosePlayerInfo() {
    button.enabled = true;
}

void ClickPlayerStatus::EnableButton(bool enable) {
    button.interactable = enable;
}

}  // namespace vb
