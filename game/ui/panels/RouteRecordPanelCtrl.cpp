/*
 * Shows the core just completed and its subsidy, with buttons set in the constructor for the user
 * or the opponent. The name and the amount come later through ChangeCoreName and
 * ChangeSubsidyText, while TurnConfirmBtn follows the button states the constructor left.
 */
#include "game/ui/panels/RouteRecordPanelCtrl.h"

#include <fmt/format.h>

#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local RouteRecordPanelCtrl* RouteRecordPanelCtrl::self_ = nullptr;

RouteRecordPanelCtrl::RouteRecordPanelCtrl(const Host& host, float bonus_multiplier,
                                           bool opponents_turn)
    : BaseStagePanel(host, kTemplate),
      RouteText(Bind<ui::Text>("RouteText")),
      BonusMultiplierText(Bind<ui::Text>("AdBtn/BonusMultiplierText")),
      MoneyText(BindNode("MoneyText"), true),
      ConfirmBtn_User(std::make_unique<ButtonClickOnce>(BindNode("ConfirmBtn_User"))),
      TitlePlate(BindNode("TitlePlate")) {
    self_ = this;
    // This button is separate from the base class's ConfirmBtn, so it needs its own listener to
    // reach ClickConfirmBtn.
    ConfirmBtn_User->onClick().Add([this] { ClickConfirmBtn(); });
    // The added 1 stands for the subsidy itself: a multiplier of 0.5 reads "1.5x".
    BonusMultiplierText.text = fmt::format("{}x", bonus_multiplier + 1.0f);
    // The opponent presses the plain confirm; it watches no ads.
    ConfirmBtn_User->node().SetActive(!opponents_turn);
    if (AdBtn) AdBtn->node().SetActive(!opponents_turn);
    if (ConfirmBtn) ConfirmBtn->node().SetActive(opponents_turn);
}

RouteRecordPanelCtrl::~RouteRecordPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

RouteRecordPanelCtrl* RouteRecordPanelCtrl::self() {
    return self_;
}

ButtonClickOnce* RouteRecordPanelCtrl::TurnConfirmBtn() {
    // Exactly one of the two confirms was activated by the constructor, so testing the user's
    // button is enough.
    return ConfirmBtn_User->node().activeSelf() ? ConfirmBtn_User.get() : ConfirmBtn.get();
}

void RouteRecordPanelCtrl::ChangeCoreName(const std::string& coreName) {
    RouteText.text = "完成 " + coreName + " 競選行程";
}

void RouteRecordPanelCtrl::ChangeSubsidyText(int subsidy) {
    MoneyText.SetNum(subsidy);
}

}  // namespace vb
