/*
 * Shows a subsidy with buttons that depend on whose turn it is. The constructor writes the bonus
 * text and, for the opponent, swaps the user's buttons for the plain confirm; TurnConfirmBtn then
 * reads that choice back from the nodes.
 */
#include "game/ui/panels/RouteCompletePanelCtrl.h"

#include <fmt/format.h>

#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local RouteCompletePanelCtrl* RouteCompletePanelCtrl::self_ = nullptr;

RouteCompletePanelCtrl::RouteCompletePanelCtrl(const Host& host, float bonus_multiplier,
                                               bool opponents_turn)
    : BaseStagePanel(host, kTemplate),
      MoneyText(BindNode("MoneyText"), true),
      ConfirmBtn_User(std::make_unique<ButtonClickOnce>(BindNode("ConfirmBtn_User"))),
      BonusMultiplierText(Bind<ui::Text>("AdBtn/BonusMultiplierText")),
      TitlePlate(BindNode("TitlePlate")) {
    ConfirmBtn_User->onClick().Add([this] { ClickConfirmBtn(); });
    // The total with the bonus, as a multiple of the subsidy.
    BonusMultiplierText.text = fmt::format("{}x", bonus_multiplier + 1.0f);
    // On the user's turn nothing is switched here, so the buttons stay as the template has them.
    if (opponents_turn) {
        if (AdBtn) AdBtn->node().SetActive(false);
        ConfirmBtn_User->node().SetActive(false);
        if (ConfirmBtn) ConfirmBtn->node().SetActive(true);
    }
    self_ = this;
}

RouteCompletePanelCtrl::~RouteCompletePanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

RouteCompletePanelCtrl* RouteCompletePanelCtrl::self() {
    return self_;
}

ButtonClickOnce* RouteCompletePanelCtrl::TurnConfirmBtn() {
    // The active state of the user's button decides, so no separate turn flag has to be kept in
    // step.
    return ConfirmBtn_User->node().activeSelf() ? ConfirmBtn_User.get() : ConfirmBtn.get();
}

void RouteCompletePanelCtrl::ClickConfirmBtn() {
    if (Closing()) return;
    // ConfirmBtn_User belongs to this class, so it is disabled here before the base class handles
    // the confirm.
    DisableBtn(ConfirmBtn_User.get());
    BaseStagePanel::ClickConfirmBtn();
}

}  // namespace vb
