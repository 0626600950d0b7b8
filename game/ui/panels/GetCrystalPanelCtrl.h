#pragma once

#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// A crystal found in the dragon valley; confirm picks it up.
class GetCrystalPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/GetCrystalPanel";

    explicit GetCrystalPanelCtrl(const Host& host);
    ~GetCrystalPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static GetCrystalPanelCtrl* self();

  private:
    static thread_local GetCrystalPanelCtrl* self_;
};

}  // namespace vb
