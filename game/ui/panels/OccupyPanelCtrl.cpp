/*
 * Shows a price and a popularity gain, keeps both, and hands them with the tile to the listeners
 * when the offer is confirmed.
 */
#include "game/ui/panels/OccupyPanelCtrl.h"

namespace vb {

thread_local OccupyPanelCtrl* OccupyPanelCtrl::self_ = nullptr;

OccupyPanelCtrl::OccupyPanelCtrl(const Host& host, std::string_view templateName)
    : BaseStagePanel(host, templateName),
      MoneyText(BindNode("MoneyText"), true),
      PopularityText(BindNode("PopularityText"), false) {
    self_ = this;
}

OccupyPanelCtrl::~OccupyPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

OccupyPanelCtrl* OccupyPanelCtrl::self() {
    return self_;
}

void OccupyPanelCtrl::ChangeMessage(int money, int pop) {
    _money = money;
    _pop = pop;
    // Only the label gets the negated price: 500 is shown as -500, while _money and the event
    // carry 500.
    MoneyText.SetNum(-money);
    PopularityText.SetNum(pop);
}

void OccupyPanelCtrl::ClickConfirmBtn() {
    if (Closing()) return;
    OnOccupyBtnClicked.Invoke(tile, _money, _pop);
    BaseStagePanel::ClickConfirmBtn();
}

}  // namespace vb
