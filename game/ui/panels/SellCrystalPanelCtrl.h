#pragma once

#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// The chamber of commerce's purchase: how many crystals went and the money they brought.
class SellCrystalPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/SellCrystalPanel";

    explicit SellCrystalPanelCtrl(const Host& host);
    ~SellCrystalPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static SellCrystalPanelCtrl* self();

    ui::Text& context;
    MoneyPopLabelCtrl MoneyText;

    void ChangeMessage(int num, int money);

  private:
    static thread_local SellCrystalPanelCtrl* self_;
};

}  // namespace vb
