/*
 * Shows a toll as two losses and keeps the amounts as they were passed.
 */
#include "game/ui/panels/TrespassPanelCtrl.h"

namespace vb {

thread_local TrespassPanelCtrl* TrespassPanelCtrl::self_ = nullptr;

TrespassPanelCtrl::TrespassPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      MoneyText(BindNode("MoneyText"), true),
      PopularityText(BindNode("PopularityText"), false) {
    self_ = this;
}

TrespassPanelCtrl::~TrespassPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

TrespassPanelCtrl* TrespassPanelCtrl::self() {
    return self_;
}

void TrespassPanelCtrl::ChangeMessage(int money, int pop) {
    _money = money;
    _pop = pop;
    // Both labels get negated values, unlike the stored ones: 200 and 3 are shown as -200 and -3.
    MoneyText.SetNum(-money);
    PopularityText.SetNum(-pop);
}

}  // namespace vb
