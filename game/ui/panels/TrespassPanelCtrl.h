#pragma once

#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// The toll just paid on the other candidate's square: -money and -popularity, confirm only.
class TrespassPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/TrespassPanel";

    explicit TrespassPanelCtrl(const Host& host);
    ~TrespassPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static TrespassPanelCtrl* self();

    MoneyPopLabelCtrl MoneyText;
    MoneyPopLabelCtrl PopularityText;
    int _money = 0;
    int _pop = 0;

    void ChangeMessage(int money, int pop);

  private:
    static thread_local TrespassPanelCtrl* self_;
};

}  // namespace vb
