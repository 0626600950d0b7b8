#pragma once

#include <string>

#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// A core recorded on the route: "完成 <core> 競選行程" with the subsidy; the user confirms or
// watches an ad for the bonus, the opponent presses the plain confirm.
class RouteRecordPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/RouteRecordPanel";

    // bonus_multiplier is the stage's Core_money_bonus_multiplier.
    RouteRecordPanelCtrl(const Host& host, float bonus_multiplier, bool opponents_turn);
    ~RouteRecordPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static RouteRecordPanelCtrl* self();

    ButtonClickOnce* TurnConfirmBtn() override;

    ui::Text& RouteText;
    // What the bonus makes of the subsidy: "2x" for a multiplier of 1.
    ui::Text& BonusMultiplierText;
    MoneyPopLabelCtrl MoneyText;
    // The user's confirm, beside the bonus button.
    std::unique_ptr<ButtonClickOnce> ConfirmBtn_User;
    ui::Node& TitlePlate;

    void ChangeCoreName(const std::string& coreName);
    void ChangeSubsidyText(int subsidy);

  private:
    static thread_local RouteRecordPanelCtrl* self_;
};

}  // namespace vb
