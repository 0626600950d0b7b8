#pragma once

#include <string_view>

#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class ElectoralTile;

// The occupy offer and, from its other template, the grab offer: -price and +popularity
// with confirm and cancel.
class OccupyPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kOccupyTemplate = "StagePanels/OccupyPanel";
    static constexpr const char* kGrabTemplate = "StagePanels/GrabPanel";

    OccupyPanelCtrl(const Host& host, std::string_view templateName);
    ~OccupyPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static OccupyPanelCtrl* self();

    MoneyPopLabelCtrl MoneyText;
    MoneyPopLabelCtrl PopularityText;
    ElectoralTile* tile = nullptr;
    int _money = 0;
    int _pop = 0;
    // (square, price, popularity) of the offer taken.
    Event<ElectoralTile*, int, int> OnOccupyBtnClicked;

    void ChangeMessage(int money, int pop);
    void ClickConfirmBtn() override;

  private:
    static thread_local OccupyPanelCtrl* self_;
};

}  // namespace vb
