#pragma once

#include "platform/ui/Button.h"

namespace vb {

class SFXPlayer;
class StageUIManager;

// The tap area on a status box's head: opens that candidate's information card.
class ClickPlayerStatus {
  public:
    ClickPlayerStatus(ui::Button& button, int player_idx, StageUIManager& stageUI, SFXPlayer& sfx);

    ui::Button& button;
    int player_idx;

    void ClickPlayerHead();
    void ClosePlayerInfo();
    void EnableButton(bool enable);

  private:
    StageUIManager& stageUI_;
    SFXPlayer& sfx_;
};

}  // namespace vb
