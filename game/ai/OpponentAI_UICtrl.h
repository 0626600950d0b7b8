#pragma once

#include <array>
#include <functional>

#include "game/stage/OpponentInputLayer.h"
#include "platform/clock/HandleGroup.h"

namespace vb {

class BaseStagePanel;
class ButtonClickOnce;
class OpponentAI_SimpleOptions;
class StageUIManager;

namespace ui {
class Button;
}

// The opponent's hands: every decision becomes a simulated press of a stage panel's button,
// made after a human-like delay so the user can follow it. Each press runs on its own and
// acts only if its button still exists and takes presses when the delay is over.
class OpponentAI_UICtrl : public OpponentInputLayer {
  public:
    // The press delay while the user skips the opponent's turn.
    static constexpr float kSkipClickBtnSpeed = 0.1f;
    // The two presses of a direction, the preview and the confirmation, in press units.
    static constexpr float kPreviewDirectionPress = 0.4f;
    static constexpr float kConfirmDirectionPress = 0.7f;
    // How long a button shows held down before its press lands (at most half the delay).
    static constexpr double kPressLookSeconds = 0.15;

    OpponentAI_UICtrl(Scheduler& scheduler, float original_clickBtnSpeed);
    ~OpponentAI_UICtrl() override;
    OpponentAI_UICtrl(const OpponentAI_UICtrl&) = delete;
    OpponentAI_UICtrl& operator=(const OpponentAI_UICtrl&) = delete;

    float _original_clickBtnSpeed;
    float _clickBtnSpeed;
    // The decision components whose events this layer presses, in the order they are
    // switched on: direction, upgrade, electoral, core, headquarters, destiny, supervisor,
    // dragon valley, ability card. Any may be none.
    std::array<OpponentAI_SimpleOptions*, 9> components{};
    // The stage screen whose open panel the confirm and cancel press; none: they press nothing.
    const StageUIManager* screen = nullptr;

    bool Enabled() const { return enabled_; }
    // On: every component's events press from now on; off: none does.
    void SetInputEnabled(bool enabled) override;
    void Skip(bool skip) override;
    // Presses that come due while this holds wait until it no longer does.
    void HoldWhile(std::function<bool()> held) { held_ = std::move(held); }

    void ClickBtn(ui::Button& button) { ClickBtn(button, 1); }
    void ClickBtn(ui::Button& button, float sec);
    void ClickBtn(ButtonClickOnce* button, float sec);

    void SelectDirection(int dir);
    void ClickConfirmBtn() { ClickConfirmBtn(1); }
    void ClickConfirmBtn(float sec);
    void ClickCancelBtn() { ClickCancelBtn(1); }
    void ClickCancelBtn(float sec);

    // The panel operations, one per decision event; each presses only while its panel lives.
    void Decide_Upgrade(int highest_level);
    void Click_SelectUpgradeTilePanel_Next_Prev_Btn(int next_prev);
    void Click_CoreTilePanel_UpgradeBtn();
    void Click_CoreTilePanel_AllyBtn();
    void Click_Form_Break_Alliance_Btn_Event();
    void Click_AcceptDestiny();
    // The destiny's other answer, pressed at the same pace as its acceptance.
    void Click_RejectDestiny();
    void Click_ConfirmDestinyResult();
    void Click_SupervisorPanel_DiceBtn(int idx);
    void Click_MonsterCrusade_Btn();
    void Click_MonsterCrusadeResult_ConfirmBtn();

  private:
    bool Held() const { return held_ && held_(); }
    BaseStagePanel* CurrentPanel() const;

    HandleGroup handles_;
    std::function<bool()> held_;
    bool enabled_ = false;
};

}  // namespace vb
