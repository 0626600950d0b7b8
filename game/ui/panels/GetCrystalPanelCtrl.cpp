/*
 * Keeps a thread-local pointer to the newest crystal panel, which the destructor clears unless a
 * newer panel has replaced it.
 */
#include "game/ui/panels/GetCrystalPanelCtrl.h"

namespace vb {

thread_local GetCrystalPanelCtrl* GetCrystalPanelCtrl::self_ = nullptr;

GetCrystalPanelCtrl::GetCrystalPanelCtrl(const Host& host) : BaseStagePanel(host, kTemplate) {
    self_ = this;
}

GetCrystalPanelCtrl::~GetCrystalPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

GetCrystalPanelCtrl* GetCrystalPanelCtrl::self() {
    return self_;
}

}  // namespace vb
