/*
 * Reports a crystal sale as a line of text with the count and a label with the money.
 */
#include "game/ui/panels/SellCrystalPanelCtrl.h"

#include <fmt/format.h>

namespace vb {

thread_local SellCrystalPanelCtrl* SellCrystalPanelCtrl::self_ = nullptr;

SellCrystalPanelCtrl::SellCrystalPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      context(Bind<ui::Text>("Context")),
      MoneyText(BindNode("MoneyText"), true) {
    self_ = this;
}

SellCrystalPanelCtrl::~SellCrystalPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

SellCrystalPanelCtrl* SellCrystalPanelCtrl::self() {
    return self_;
}

void SellCrystalPanelCtrl::ChangeMessage(int num, int money) {
    // A count of 3 reads "販售聚魔水晶 x3"; the money goes to its label without a change of sign, as
    // income.
    context.text = fmt::format("販售聚魔水晶 x{0}", num);
    MoneyText.SetNum(money);
}

}  // namespace vb
