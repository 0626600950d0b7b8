#pragma once

#include <memory>

#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// The route subsidy just paid, with the "BONUS" ad that pays the bonus on top. The
// opponent gets a plain confirm button in place of the user's two.
class RouteCompletePanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/RouteCompletePanel";

    // bonus_multiplier is the stage's HQ_money_bonus_multiplier.
    RouteCompletePanelCtrl(const Host& host, float bonus_multiplier, bool opponents_turn);
    ~RouteCompletePanelCtrl() override;

    // The newest panel of this kind on this thread.
    static RouteCompletePanelCtrl* self();

    ButtonClickOnce* TurnConfirmBtn() override;

    MoneyPopLabelCtrl MoneyText;
    std::unique_ptr<ButtonClickOnce> ConfirmBtn_User;
    ui::Text& BonusMultiplierText;
    ui::Node& TitlePlate;

    void ChangeMessage(int subsidy) { MoneyText.SetNum(subsidy); }
    void ClickConfirmBtn() override;

  private:
    static thread_local RouteCompletePanelCtrl* self_;
};

}  // namespace vb
